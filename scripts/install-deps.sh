#!/usr/bin/env bash
# Installs the Debian packages the project needs. Runs `apt-get update` once,
# and only when something is missing.
# Usage: scripts/install-deps.sh [--build]
#   (default)  everything: the build's packages and the tests' (test
#              frameworks, the PostgreSQL server and PgBouncer, Xvfb and a window manager,
#              LibreOffice, the FTP server with TLS, clang's sanitizers and
#              coverage tools, ccache)
#   --build    only what building the program and its package needs (the
#              configure step finds the test frameworks too, whose headers
#              are all they install: no server, no display)
set -euo pipefail
build=(
    g++ cmake ninja-build pkg-config dpkg-dev
    clang ccache
    libgtest-dev libgmock-dev
    libsqlite3-dev libpq-dev
    libzip-dev libpugixml-dev
    libcurl4-openssl-dev
    qt6-base-dev
)
tests=(
    postgresql pgbouncer
    libbenchmark-dev
    python3-pyftpdlib python3-openssl openssl
    libreoffice-writer-nogui libreoffice-calc-nogui cups-client xdg-utils
    qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2
    xvfb xdotool openbox x11-utils x11-xkb-utils
    libclang-rt-14-dev llvm
)
case "${1:-}" in
    "") packages=("${build[@]}" "${tests[@]}") ;;
    --build) packages=("${build[@]}") ;;
    *)
        echo "usage: $0 [--build]" >&2
        exit 2
        ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update
    $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
