#!/usr/bin/env bash
# Installs the Debian packages the project needs. Runs `apt-get update` once,
# and only when something is missing; waits for another apt that holds its
# lock (scripts/apt.sh).
# Usage: scripts/install-deps.sh [--build | --host]
#   (default)  everything: the host's packages below and the tests' (test
#              frameworks, the PostgreSQL server and PgBouncer, Xvfb and a
#              window manager, the FTP server with TLS, clang's sanitizers and
#              coverage tools)
#   --build    only what building the program and its package needs (the
#              configure step finds the test frameworks too, whose headers
#              are all they install: no server, no display)
#   --host     what building the host and running it needs (scripts/run.sh):
#              the build's, what the program's package depends on and
#              recommends (packaging/runtime: the word processor, the font...)
#              and the demo's FTP server
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/apt.sh"
build=(
    g++ cmake ninja-build pkg-config dpkg-dev
    clang ccache
    libgtest-dev libgmock-dev
    libsqlite3-dev libpq-dev
    libzip-dev libpugixml-dev
    libcurl4-openssl-dev
    qt6-base-dev
)
mapfile -t runtime < <(awk '$1 == "Depends" || $1 == "Recommends" { print $2 }' "$root/packaging/runtime")
host=("${build[@]}" "${runtime[@]}" python3-pyftpdlib)
tests=(
    postgresql pgbouncer
    libbenchmark-dev
    python3-openssl openssl
    xvfb xdotool openbox x11-utils x11-xkb-utils
    libclang-rt-14-dev llvm
)
case "${1:-}" in
    "") packages=("${host[@]}" "${tests[@]}") ;;
    --build) packages=("${build[@]}") ;;
    --host) packages=("${host[@]}") ;;
    *)
        echo "usage: $0 [--build | --host]" >&2
        exit 2
        ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
fi
