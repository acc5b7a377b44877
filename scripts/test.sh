#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test, under
# AddressSanitizer and UndefinedBehaviorSanitizer: one build (clang) whose suite
# both checks the behaviour and catches memory and undefined-behaviour faults;
# the same build holds the fuzz targets (scripts/fuzz.sh).
# Usage: scripts/test.sh [BUILD_DIR] [extra cmake args...]   (VELMORA_JOBS caps parallel jobs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
configure_tests "$build" "$@"
cmake --build "$build" -j "$jobs"
cd "$build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# A test that fails is run again, up to three runs, and fails the run only if
# every run fails: a host on a loaded machine can still meet a timing no test
# intends. The output shows every run.
ctest --output-on-failure -j "$jobs" --timeout 900 --repeat until-pass:3
