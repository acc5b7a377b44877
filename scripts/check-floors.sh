#!/usr/bin/env bash
# Fails on an include that runs up the house or across it (ARCHITECTURE.md):
# every #include "..." of src/ and apps/ must point to its own floor or to one
# the floor stands on. The windows share a floor but not one another's code.
# Usage: scripts/check-floors.sh [SOURCE_DIR]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"

find src apps -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk '
# The floor a path stands on; each window folder is a floor name of its own.
function floor_of(path) {
    sub(/^src\//, "", path)
    if (path ~ /^apps\//) return "apps"
    split(path, part, "/")
    return (part[1] in may) ? part[1] : ""
}
BEGIN {
    # What each floor may include. The store is the database server: the
    # component reaches it only by procedure name, through platform/ado.
    may["platform"] = "platform"
    may["store"] = "platform store"
    may["data"] = "platform data"
    may["common"] = "platform data common"
    split("registration registers plan contracts", windows, " ")
    for (i in windows) may[windows[i]] = "platform data common " windows[i]
    may["component"] = "platform data common registration registers plan contracts component"
    may["apps"] = "platform store component apps"
    # Single headers beside the rule: the host makes the demo, its templates too.
    beside["apps registration/documents/demo_templates.h"] = 1
    # A right the server refuses at the start is told in the words of the windows.
    beside["apps data/executors.h"] = 1
}
match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]*"/) {
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*$/, "", target)
    from = floor_of(FILENAME)
    to = floor_of(target)
    if (from == "" || to == "") next
    if (index(" " may[from] " ", " " to " ") || ((from " " target) in beside)) next
    printf "%s:%d: %s includes %s (%s)\n", FILENAME, FNR, from, target, to > "/dev/stderr"
    failures++
}
END {
    if (failures) {
        printf "%d include(s) against the floors of ARCHITECTURE.md\n", failures > "/dev/stderr"
        exit 1
    }
    print "floors hold"
}'
