# shellcheck shell=bash
# Shared by ./play and ./check, which source it from the project's root.

# install_packages play|check: installs what packages.txt names and this machine lacks. Without root or sudo it
# fails, saying what root should run.
install_packages() {
    local last='$' wanted missing=()
    [ "$1" = play ] && last='/^\[check\]/'
    wanted=$(sed -n "1,${last}p" packages.txt | grep -E '^[a-z0-9]')
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p')
    mapfile -t missing < <(grep -vxFf <(echo "$installed") <<<"$wanted")
    [ ${#missing[@]} -eq 0 ] && return

    local root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${root[@]}" apt-get update
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
