# shellcheck shell=bash
# Shared by ./play and ./check, which source it from the project's root.

# install_packages play|check: installs what packages.txt names and this machine lacks.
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

    echo "Installing: ${missing[*]}"
    local root=()
    [ "$(id -u)" -eq 0 ] || root=(sudo)
    "${root[@]}" apt-get update
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
