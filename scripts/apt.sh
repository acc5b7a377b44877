# shellcheck shell=bash
# Sourced by the scripts that install Debian packages. `apt_get ARGS...` runs
# apt-get as root (through sudo unless root already). Another apt or dpkg
# holding its lock (an update in the background, another install) is waited
# for, saying so, up to VELMORA_APT_WAIT seconds (default 600), instead of
# stopping at once: dpkg's lock by apt itself, the package lists' lock
# (which apt-get update does not wait for) by trying again.
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo

apt_get() {
    local -
    set -o pipefail
    local limit=${VELMORA_APT_WAIT:-600} waited=0 errors
    errors=$(mktemp)
    # apt-get's errors are shown as they come and kept to be read.
    until { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$limit" "$@" 2>&1 1>&3 3>&- |
        tee "$errors" >&2; } 3>&1; do
        # EAGAIN (11) is a lock that another process holds, when apt cannot name it.
        if ! grep -Eq 'Could not get lock .*(held by process|Resource temporarily unavailable)' "$errors" ||
            [ "$waited" -ge "$limit" ]; then
            rm -f "$errors"
            return 1
        fi
        [ "$waited" -gt 0 ] ||
            echo "$(basename "$0"): another apt or dpkg holds its lock: waiting for it (at most $limit s)" >&2
        sleep 2
        waited=$((waited + 2))
    done
    rm -f "$errors"
}
