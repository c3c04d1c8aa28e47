# ./play and ./check on a machine that lacks packages, as root, as a user with sudo and as one without. The
# programs that they would run only note what they were asked.
project=$SCRATCH/project
mkdir -p "$project/scripts" "$project/build"
cp ../../play ../../check ../../packages.txt "$project"
cp ../../scripts/setup.sh "$project/scripts"

# Debian's list of what is installed: everything but a library that ./play needs, which was removed but left
# its configuration behind, and an X server that only ./check needs.
grep -E '^[a-z0-9]' ../../packages.txt | grep -vx -e libsdl2-dev -e xvfb | sed 's/^/ii /' >"$SCRATCH/installed"
echo "rc libsdl2-dev" >>"$SCRATCH/installed"

stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"$1"
    chmod +x "$1"
}
notes() {
    stub "$1" "echo \"\${0##*/} \$*\" >>'$SCRATCH/ran'"
}
notes "$project/build/niuniu"

# expect UID SUDO PROGRAM ARGS... <EXPECTED: runs ./PROGRAM as the user UID, with sudo if SUDO is yes, and
# compares its status, what it printed and what it ran with EXPECTED.
expect() {
    local bin=$SCRATCH/bin status=0 got
    rm -rf "$bin" "$SCRATCH/ran" "$project/build/build.ninja"
    mkdir "$bin"
    for tool in bash dirname env grep sed; do ln -s "$(command -v $tool)" "$bin"; done
    stub "$bin/dpkg-query" "exec $(command -v cat) '$SCRATCH/installed'"
    stub "$bin/id" "echo $1"
    for tool in apt-get cmake ctest; do notes "$bin/$tool"; done
    [ "$2" = yes ] && stub "$bin/sudo" "echo \"sudo \$*\" >>'$SCRATCH/ran'; exec \"\$@\""
    PATH=$bin CTEST_PARALLEL_LEVEL=3 "$project/$3" "${@:4}" >"$SCRATCH/out" 2>"$SCRATCH/err" || status=$?
    got=$(
        echo "status $status"
        sed 's/^/out: /' "$SCRATCH/out"
        sed 's/^/err: /' "$SCRATCH/err"
        cat "$SCRATCH/ran" 2>/dev/null || true
    )
    if [ "$got" != "$(cat)" ]; then
        echo "$3 as user $1 with sudo $2 gave:" >&2
        echo "$got" >&2
        exit 1
    fi
}

expect 0 no play --size 800x600 <<'END'
status 0
out: Installing: libsdl2-dev
apt-get update
apt-get install -y --no-install-recommends libsdl2-dev
cmake --preset default
cmake --build --preset default --target niuniu
niuniu --size 800x600
END

expect 1000 yes play --fullscreen <<'END'
status 0
out: Installing: libsdl2-dev
sudo apt-get update
apt-get update
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends libsdl2-dev
apt-get install -y --no-install-recommends libsdl2-dev
cmake --preset default
cmake --build --preset default --target niuniu
niuniu --fullscreen
END

# Without sudo nothing is built or started, and root is told what to install.
expect 1000 no play <<'END'
status 1
err: Run as root: apt-get update && apt-get install -y --no-install-recommends libsdl2-dev
END

expect 1000 no check <<'END'
status 1
err: Run as root: apt-get update && apt-get install -y --no-install-recommends libsdl2-dev xvfb
END
