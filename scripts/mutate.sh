#!/usr/bin/env bash
# A mutation sample over the units that hold the rules: each mutant of
# scripts/mutants.txt is put into its file, the unit's test program rebuilt
# (incrementally, in the tests' build) and only the unit's tests run. A mutant
# the tests fail on is caught; one they pass survived: a change to the rule no
# test notices. The file is put back after each mutant, and on any exit.
# Run it alone: another build of this checkout compiling while a mutant
# stands takes the mutant in, and the compiler cache may keep it under the
# file's own text (rebuild such a build with CCACHE_RECACHE=1).
# Usage: scripts/mutate.sh [UNIT|N...]   (all when none is named; N: the
#   table's mutant N, counted from 0 over its mutant lines)
#   VELMORA_JOBS caps parallel jobs; VELMORA_MUTATE_DIR names the build
#   (build, the tests' build, unless given); the log of each mutant's build and
#   run is kept in BUILD/mutants/. The tests run on the embedded engine;
#   VELMORA_PG_CLUSTER naming a running cluster (tests/support/pg_cluster.h)
#   runs them on the server, where the plain-SQL guard meets the statements
#   SQLite does not have (a write inside a WITH, a rule, a DO block).
set -euo pipefail
set -f  # the filters' stars are gtest's, not the shell's
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMORA_MUTATE_DIR:-"$root/build"}
table="$root/scripts/mutants.txt"
source "$root/scripts/build-env.sh"

# Each unit's tests: "program:gtest filter" pairs, all run for each mutant.
declare -A tests=(
    [numbering]="test_store:Numbering.*:NumberText.*:ReservationLifetime.*:ConcurrentNumbering.UsersTaking*:ConcurrentNumbering.UsersWho*"
    [number_text]="test_registration:RecordNumberText.*"
    [kind_table]="test_registration:KindTable.*:*KindSwitch*:RegistrationWindow.*:FilterMode.TheNumberBox*:NewMode.VacationAndIncapacity*"
    [dates]="test_platform:DateText.*:Calendar.*"
    [date_forms]="test_data:DateForms.*"
    [date_box]="test_common:DateTexts.*"
    [sort_keys]="test_registration:SortKeys.*:SortKeyBlock.*:ListingRow.*"
    [side_list]="test_registration:SideListRows.*:SidePickList.*:SideListEvents.*:*TickCaptions.*:*FilterCopy.*:*Pickers.*:*FewVacationers.*:PersonLists.*:SeriesOfRecords.*:FormerEmployees.*"
    [import_numbers]="test_registration:Import.RecordNumbers*:Import.RowsLand*:Import.TheNextRecord*:Import.EveryKind*"
    [ftp_limits]="test_platform:FtpClient.* test_registration:HostileServer.*:FtpLimits.*"
    [store_write_checks]="test_store:RegisterEntries.*:RowVersions.*:EntryForms.*:Values.*"
    [refusals]="test_registration:Refusals.*"
    [plain_sql_guard]="test_data:PlainSqlGuard.* test_plainsql:ExecSql.UpdateAndDelete*:ExecSql.StatementsThatDamage*"
)

# mutant N of the table: "unit<TAB>file" (list), or put into its file (apply).
mutant() {
    python3 - "$table" "$root" "$@" <<'EOF'
import sys
table, root, action = sys.argv[1], sys.argv[2], sys.argv[3]
rows = []
for line in open(table, encoding="utf-8"):
    if not line.strip() or line.startswith("#"):
        continue
    unit, file, find, repl = line.rstrip("\n").split(" | ", 3)
    rows.append((unit.strip(), file.strip(), find.replace("\\n", "\n"), repl.replace("\\n", "\n")))
if action == "list":
    for i, (unit, file, _, _) in enumerate(rows):
        print(f"{i}\t{unit}\t{file}")
    sys.exit(0)
unit, file, find, repl = rows[int(sys.argv[4])]
path = f"{root}/{file}"
text = open(path, encoding="utf-8").read()
if text.count(find) != 1:
    print(f"{file}: the text occurs {text.count(find)} times: {find!r}", file=sys.stderr)
    sys.exit(3)
if action == "apply":
    open(path, "w", encoding="utf-8").write(text.replace(find, repl))
print(f"{file}:{text[:text.index(find)].count(chr(10)) + 1}: {find.strip()!r} -> {repl.strip()!r}")
EOF
}

if [ ! -f "$build/build.ninja" ]; then
    "$root/scripts/install-deps.sh"
    configure_tests "$build"
fi
logs="$build/mutants"
mkdir -p "$logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

saved=$(mktemp -d)
current=""
# Put back with a new time, so that the build compiles the file again.
restore() {
    if [ -n "$current" ]; then
        cp "$saved/file" "$root/$current"
        current=""
    fi
}
trap 'restore; rm -rf "$saved"' EXIT
trap 'exit 130' INT TERM

# Every mutant first checked to apply, so that a stale row stops the run
# before anything is built.
mapfile -t rows < <(mutant list)
for row in "${rows[@]}"; do
    IFS=$'\t' read -r n unit _ <<<"$row"
    [ -n "${tests[$unit]:-}" ] || { echo "mutants.txt: unit '$unit' has no tests named here" >&2; exit 2; }
    mutant check "$n" >/dev/null
done

# The unmutated build first: a test that fails without a mutant would count
# every mutant as caught.
targets() { for t in ${tests[$1]}; do echo "${t%%:*}"; done | sort -u; }
run_unit() {
    local unit=$1 log=$2 t
    for t in ${tests[$unit]}; do
        timeout 300 "$build/bin/${t%%:*}" --gtest_filter="${t#*:}" --gtest_brief=1 >>"$log" 2>&1 || return 1
    done
}
chosen() { [ $# -eq 1 ] || printf '%s\n' "${@:2}" | grep -qx "$1"; }
declare -A caught survived
summary=()
built=()
for unit in $(printf '%s\n' "${rows[@]}" | cut -f2 | awk '!seen[$0]++'); do
    any=false
    for row in "${rows[@]}"; do
        IFS=$'\t' read -r n u _ <<<"$row"
        [ "$u" = "$unit" ] && { chosen "$unit" "$@" || chosen "$n" "$@"; } && any=true
    done
    $any || continue
    built+=($(targets "$unit"))
    caught[$unit]=0
    survived[$unit]=0
    cmake --build "$build" -j "$jobs" --target $(targets "$unit") >"$logs/$unit.base.log" 2>&1
    if ! run_unit "$unit" "$logs/$unit.base.log"; then
        echo "$unit: its tests fail without a mutant (see $logs/$unit.base.log)" >&2
        exit 1
    fi
    for row in "${rows[@]}"; do
        IFS=$'\t' read -r n u file <<<"$row"
        [ "$u" = "$unit" ] || continue
        chosen "$unit" "$@" || chosen "$n" "$@" || continue
        log="$logs/$n.log"
        cp -p "$root/$file" "$saved/file"
        current=$file
        what=$(mutant apply "$n")
        echo "$what" >"$log"
        if ! cmake --build "$build" -j "$jobs" --target $(targets "$unit") >>"$log" 2>&1; then
            verdict="does not build"
        elif run_unit "$unit" "$log"; then
            verdict=SURVIVED
            survived[$unit]=$((survived[$unit] + 1))
        else
            verdict=caught
            caught[$unit]=$((caught[$unit] + 1))
        fi
        restore
        echo "$unit #$n $verdict  $what"
    done
    summary+=("$(printf '%-20s caught %3d  survived %3d' "$unit" "${caught[$unit]}" "${survived[$unit]}")")
done
# The programs back to the source as it is.
cmake --build "$build" -j "$jobs" --target $(printf '%s\n' "${built[@]}" | sort -u) >/dev/null 2>&1 ||
    echo "the build after the last mutant failed: rebuild" >&2
printf '%s\n' "${summary[@]}"
