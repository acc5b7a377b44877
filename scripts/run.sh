#!/usr/bin/env bash
# Installs what is missing, builds, and runs the host on the embedded default
# (demo) database. Arguments go to velmora-host; without any, it runs the
# scenario in scenarios/start.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmora-host velmora >/dev/null
if [ $# -eq 0 ]; then
    set -- --script "$root/scenarios/start.txt"
fi
exec "$build/bin/velmora-host" "$@"
