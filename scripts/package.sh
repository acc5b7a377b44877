#!/usr/bin/env bash
# Builds the Debian package of the program (optimised, in build-release, as
# scripts/run.sh builds it) and prints the path of the .deb it wrote there.
# Install it with: sudo apt install ./build-release/velmora_*_amd64.deb (over an
# older build too: each build's version is higher, cmake/version.cmake).
# VELMORA_JOBS caps jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
"$root/scripts/install-deps.sh" --build
source "$root/scripts/build-env.sh"
configure_release "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target velmora-host velmora
# This build's package alone in the folder (an older build's has another
# version), so that `apt install ./build-release/velmora_*_amd64.deb` names it.
rm -f "$build"/velmora_*.deb
# Only what the package holds is installed, so the test programs need not be built.
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/velmora_*.deb
