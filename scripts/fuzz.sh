#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS on its seed corpus
# (fuzz/corpus/NAME) plus the inputs it makes; new inputs go to a work folder,
# never into the repository. A fault stops the target, prints the input that
# found it and fails the run: add that input to fuzz/corpus/NAME/ with the fix.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 30 seconds, every target)
#   VELMORA_FUZZ_BUILD: the build folder (default build-fuzz); VELMORA_JOBS caps jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build=${VELMORA_FUZZ_BUILD:-"$root/build-fuzz"}
jobs=${VELMORA_JOBS:-$(nproc)}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build "$build" -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for name in "${targets[@]}"; do
    mkdir -p "$work/$name" "$work/artifacts-$name"
    echo "== fuzz_$name: ${seconds}s"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts-$name/" \
        "$work/$name" "$root/fuzz/corpus/$name" 2>"$work/$name.log"; then
        tail -n 60 "$work/$name.log"
        for input in "$work/artifacts-$name"/*; do
            [ -e "$input" ] || continue
            keep="$root/fuzz/found-$name-$(basename "$input")"
            cp "$input" "$keep"
            echo "fuzz_$name found a fault; its input is kept as $keep"
        done
        failed+=("$name")
    else
        grep -E "stat::number_of_executed_units|Done" "$work/$name.log" | tail -n 2 || true
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that found a fault: ${failed[*]}"
    exit 1
fi
echo "every fuzz target ran ${seconds}s and found nothing"
