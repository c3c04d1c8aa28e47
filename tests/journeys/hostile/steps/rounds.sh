# What the havoc and the monkey share: both start from the screens that the gallery visits.
: "${JOBS:=2}"
journeys=$(realpath ..)
steps=$journeys/gallery/steps
: "${AREAS:=$(basename -s .drive "$steps"/*.drive)}"
export all_proxy=http://127.0.0.1:9 # Made-up addresses must not reach the network.

# walk AREA LINES: the first lines of an area's steps, from a first start and without the photographs.
walk() {
    echo "include $journeys/steps/guest.drive"
    head -n "$2" "$steps/$1.drive" | sed -e '/^shot /d' -e "s|^include |include $steps/|"
}

# Runs the scripts named on standard input, and shows the end of what a failed one said.
drive_all() {
    xargs -P "$JOBS" -L 1 bash -c 'timeout 900 "$BUILD/niuniu-drive" "$0" >"$0.log" 2>&1 || {
        [ $? = 124 ] && echo "$(basename "$0") had not ended within 900 s" || echo "$(basename "$0"):"
        grep -v "^ok" "$0.log" | head -40
        exit 1
    }'
}
