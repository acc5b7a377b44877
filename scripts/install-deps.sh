#!/usr/bin/env bash
# Installs every Debian package the project needs. Runs `apt-get update` once,
# and only when something is missing.
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config
    libgtest-dev libgmock-dev
    libsqlite3-dev libpq-dev postgresql
    libbenchmark-dev
    libzip-dev libpugixml-dev
    libcurl4-openssl-dev python3-pyftpdlib
    libreoffice-writer-nogui libreoffice-calc-nogui cups-client xdg-utils
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2
    xvfb xdotool openbox x11-utils x11-xkb-utils
    clang libclang-rt-14-dev ccache
)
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
