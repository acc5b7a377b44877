#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test, under
# AddressSanitizer and UndefinedBehaviorSanitizer: one build whose suite both
# checks the behaviour and catches memory and undefined-behaviour faults.
# Usage: scripts/test.sh [BUILD_DIR] [extra cmake args...]   (VELMORA_JOBS caps parallel jobs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
    "${velmora_launcher[@]}" "$@"
cmake --build "$build" -j "$jobs"
cd "$build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --output-on-failure -j "$jobs" --timeout 300
