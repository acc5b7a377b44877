#!/usr/bin/env bash
# Line and branch coverage of src/, per folder, over a run of the tests:
# clang's source-based coverage in a build of its own (build-coverage, no
# sanitizers), every test process writing its counts, merged and summed per
# src/<folder>. A figure to read, not a gate: nothing fails on a low number.
# Usage: scripts/coverage.sh [ctest args...]
#   e.g. scripts/coverage.sh -LE slow     (the run without the long tests)
#   VELMORA_JOBS caps parallel jobs; VELMORA_COVERAGE_DIR moves the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_COVERAGE_DIR:-"$root/build-coverage"}
"$root/scripts/install-deps.sh"
source "$root/scripts/build-env.sh"

# The llvm tools of the clang that compiles: a profile of another version's
# format cannot be read.
clang_major=$(clang++ -dumpversion | cut -d. -f1)
profdata=$(command -v "llvm-profdata-$clang_major" || command -v llvm-profdata)
cov=$(command -v "llvm-cov-$clang_major" || command -v llvm-cov)

# -O1 without debug information: the counters map to the source whatever the
# optimisation, and the run stays close to the tests' own speed.
instrument="-fprofile-instr-generate -fcoverage-mapping"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    "${velmora_launcher[@]}" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS="$instrument" -DCMAKE_EXE_LINKER_FLAGS="$instrument" \
    -DCMAKE_SHARED_LINKER_FLAGS="$instrument" -DCMAKE_MODULE_LINKER_FLAGS="$instrument"
cmake --build "$build" -j "$jobs"

# Each instrumented program and library merges its counts into a small pool of
# files of its own (%4m), so that thousands of test processes leave a few
# dozen files, not one each.
profiles="$build/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
export LLVM_PROFILE_FILE="$profiles/%4m.profraw"
# A failing test still counts: its lines ran. ctest's own summary says which.
(cd "$build" && ctest -j "$jobs" --timeout 900 "$@") || echo "coverage: some tests failed (above); the figures count them too" >&2

"$profdata" merge -sparse -o "$build/coverage.profdata" "$profiles"/*.profraw
objects=()
for f in "$build"/bin/* "$build"/lib/*.so; do
    [ -f "$f" ] && [ -x "$f" ] && objects+=(-object "$f")
done
"$cov" export -summary-only -instr-profile="$build/coverage.profdata" "${objects[@]:1}" \
    >"$build/coverage.json"
"$cov" report -instr-profile="$build/coverage.profdata" "${objects[@]:1}" \
    -ignore-filename-regex='(^/usr/|/(tests|bench|fuzz|apps)/)' >"$build/coverage-files.txt"
python3 - "$root" "$build/coverage.json" <<'EOF'
import collections, json, os, sys
root, report = sys.argv[1], sys.argv[2]
folders = collections.defaultdict(lambda: [0, 0, 0, 0])
for unit in json.load(open(report))["data"]:
    for f in unit["files"]:
        # Named as the compiler was given them, from the build folder.
        name = os.path.normpath(f["filename"])
        if not name.startswith(root + "/src/"):
            continue
        folder = name[len(root) + 5 :].split("/")[0]
        s = f["summary"]
        t = folders[folder]
        t[0] += s["lines"]["covered"]; t[1] += s["lines"]["count"]
        t[2] += s["branches"]["covered"]; t[3] += s["branches"]["count"]
pct = lambda a, b: f"{100 * a / b:5.1f}%" if b else "    -"
print(f"{'src/':14} {'lines':>17} {'branches':>17}")
total = [0, 0, 0, 0]
for folder in sorted(folders):
    t = folders[folder]
    total = [x + y for x, y in zip(total, t)]
    print(f"{folder:14} {pct(t[0], t[1])} {t[0]:5}/{t[1]:<5} {pct(t[2], t[3])} {t[2]:5}/{t[3]:<5}")
print(f"{'all':14} {pct(total[0], total[1])} {total[0]:5}/{total[1]:<5} {pct(total[2], total[3])} {total[2]:5}/{total[3]:<5}")
EOF
echo "Per file: $build/coverage-files.txt"
