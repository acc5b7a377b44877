#!/usr/bin/env bash
# Builds the benchmarks in an optimised build without sanitizers (build-release)
# and runs one of them with its arguments.
# Usage: scripts/bench.sh NAME [ARGS...]   e.g. scripts/bench.sh large_year 1000000
#   VELMORA_JOBS caps parallel jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
name=${1:?"usage: scripts/bench.sh NAME [ARGS...] (bench_NAME in bench/)"}
shift
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
# clang, as the tests' build: GCC 12's -Wrestrict misfires on libstdc++ at -O3.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    "${velmora_launcher[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target "bench_$name"
exec "$build/bin/bench_$name" "$@"
