#!/usr/bin/env bash
# Builds the Debian package of the program (optimised, in build-release, as
# scripts/run.sh builds it) and prints the path of the .deb it wrote there.
# Install it with: sudo apt install ./build-release/velmora_*.deb
# VELMORA_JOBS caps jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
"$root/scripts/install-deps.sh" --build
source "$root/scripts/build-env.sh"
configure_release "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target velmora-host velmora
# Only what the package holds is installed, so the test programs need not be built.
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/velmora_*.deb
