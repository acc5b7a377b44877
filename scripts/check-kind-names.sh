#!/usr/bin/env bash
# Fails on a test that opens the registration window on a register kind given
# as a bare number: the tests name a kind as registration/kind_numbers.h does
# (kAtostogu_isakymai, not 4), so that a reader sees which register is meant.
# Usage: scripts/check-kind-names.sh [SOURCE_DIR]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"

helpers='switch_to|new_record|pick_register|register_id|row_of|on_kind|open_kind|for_kind|reopen'
if grep -rnE "(^|[^[:alnum:]_.>])($helpers)\([[:space:]]*-?[0-9]" tests; then
    echo "a register kind passed as a number above: name it from registration/kind_numbers.h" >&2
    exit 1
fi
echo "kinds named"
