#!/usr/bin/env bash
# Installs what is missing, builds, and runs the host on the embedded default
# (demo) database: the registration window opens in a real window when a
# display is there, else its text picture is printed. Arguments go to
# velmora-host.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmora-host velmora >/dev/null
exec "$build/bin/velmora-host" "$@"
