#!/usr/bin/env bash
# Runs the host on the embedded default (demo) database: the registration
# window opens in a real window when a display is there, else its text picture
# is printed. Arguments go to velmora-host.
#
# Every start installs what building and running the host needs, when
# missing (install-deps.sh --host: not the tests' tools), whatever built the
# host before (scripts/package.sh builds it without them). The first start
# builds the host (optimised, in build-release, with the build's progress
# shown; VELMORA_JOBS caps jobs); later starts run what is built. A user who may only read the checkout gets
# that build in their own cache folder instead. After changing the sources,
# `cmake --build build-release` brings the built host up to date.
#
# Attachments work out of the box: unless the arguments name an FTP server
# (--ftp-server), a local one is started on loopback, on a free port, storing
# under the demo's data folder, with a password made for this run and handed
# to the host in its environment; it stops when the host ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache="${XDG_CACHE_HOME:-}"
case "$cache" in /*) ;; *) cache="$HOME/.cache" ;; esac

built() { [ -x "$1/bin/velmora-host" ] && [ -e "$1/lib/libvelmora.so" ]; }

# Where the host is built: the checkout's build-release, else (a checkout the
# user cannot write) the user's own cache folder.
build="$root/build-release"
"$root/scripts/install-deps.sh" --host
if ! built "$build" && ! built "$cache/velmora/build-release"; then
    mkdir -p "$build" 2>/dev/null && [ -w "$build" ] || build="$cache/velmora/build-release"
    source "$root/scripts/build-env.sh"
    echo "run.sh: building the host in $build (first start only, jobs: $jobs)" >&2
    log=$(mktemp)
    if ! configure_release "$build" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
    cmake --build "$build" -j "$jobs" --target velmora-host velmora
fi
built "$build" || build="$cache/velmora/build-release"
host="$build/bin/velmora-host"

for arg in "$@"; do
    case "$arg" in --ftp-server | --ftp-server=*) exec "$host" "$@" ;; esac
done

# The demo's data folder, as the host finds it.
data="${XDG_DATA_HOME:-}"
case "$data" in /*) ;; *) data="$HOME/.local/share" ;; esac
ftp_root="$data/velmora/ftp"
(umask 077 && mkdir -p "$ftp_root")
chmod 700 "$ftp_root"

password=$(python3 -c 'import secrets; print(secrets.token_urlsafe(24))')
port_file=$(mktemp)
trap 'rm -f "$port_file"; [ -n "${server:-}" ] && kill "$server" 2>/dev/null; wait 2>/dev/null || true' EXIT
/usr/bin/python3 "$root/scripts/demo-ftp-server.py" "$ftp_root" velmora >"$port_file" <<<"$password" &
server=$!
for _ in $(seq 100); do
    [ -s "$port_file" ] && break
    kill -0 "$server" 2>/dev/null || { echo "run.sh: the demo's FTP server did not start" >&2; exit 1; }
    sleep 0.1
done
port=$(head -n1 "$port_file")
[ -n "$port" ] || { echo "run.sh: the demo's FTP server did not start" >&2; exit 1; }

VELMORA_FTP_PASSWORD="$password" "$host" --ftp-server "127.0.0.1:$port" --ftp-user velmora \
    --ftp-folder priedai "$@"
