#!/usr/bin/env bash
# Builds the benchmarks in an optimised build without sanitizers (build-release)
# and runs one of them with its arguments.
# Usage: scripts/bench.sh NAME [ARGS...]   e.g. scripts/bench.sh large_year 1000000
#        scripts/bench.sh NAME sizes [ARGS...]   runs NAME at 10^4, 10^5 and 10^6
#        documents in turn (DOCUMENTS as its first argument, ARGS after it),
#        e.g. scripts/bench.sh clerk_year sizes (the 10^6 run takes tens of minutes)
#   VELMORA_JOBS caps parallel jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
name=${1:?"usage: scripts/bench.sh NAME [sizes] [ARGS...] (bench_NAME in bench/)"}
shift
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
configure_release "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target "bench_$name"
if [ "${1:-}" = sizes ]; then
    shift
    for documents in 10000 100000 1000000; do
        echo "== bench_$name $documents $*"
        "$build/bin/bench_$name" "$documents" "$@"
    done
    exit 0
fi
exec "$build/bin/bench_$name" "$@"
