#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS on its seed corpus
# (fuzz/corpus/NAME) plus the inputs it makes; new inputs go to a work folder,
# never into the repository. A fault stops the target, prints the input that
# found it and fails the run: add that input to fuzz/corpus/NAME/ with the fix.
# The targets run side by side, as many at once as there are jobs.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 30 seconds, every target)
#   VELMORA_FUZZ_BUILD: the build folder (default build, the tests' build: scripts/test.sh);
#   VELMORA_JOBS caps jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build=${VELMORA_FUZZ_BUILD:-"$root/build"}
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"
configure_tests "$build" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
# Only the fuzz programs and what they link: not the component nor the host.
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One target: its run, and on a fault the input that found it kept in fuzz/.
fuzz_one() {
    local name=$1
    mkdir -p "$work/$name" "$work/artifacts-$name"
    if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts-$name/" \
        "$work/$name" "$root/fuzz/corpus/$name" 2>"$work/$name.log"; then
        echo "== fuzz_$name: ${seconds}s, $(grep -E "stat::number_of_executed_units" "$work/$name.log" | tail -n 1)"
        return 0
    fi
    echo "== fuzz_$name: ${seconds}s, FAULT"
    tail -n 60 "$work/$name.log"
    for input in "$work/artifacts-$name"/*; do
        [ -e "$input" ] || continue
        keep="$root/fuzz/found-$name-$(basename "$input")"
        cp "$input" "$keep"
        echo "fuzz_$name found a fault; its input is kept as $keep"
    done
    touch "$work/failed-$name"
    return 1
}

# The targets run side by side, as many at once as there are jobs.
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    fuzz_one "$name" &
done
wait || true
failed=()
for name in "${targets[@]}"; do
    [ -e "$work/failed-$name" ] && failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that found a fault: ${failed[*]}"
    exit 1
fi
echo "every fuzz target ran ${seconds}s and found nothing"
