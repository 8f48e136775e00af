#!/bin/bash
# Runs the end-to-end tests of the default build RUNS times in a row (30
# unless given; all of them unless a ctest name pattern is given) while one
# busy loop per core keeps the machine loaded, stops at the first failure,
# and fails if any process of a desktop session (a virtual display, a window
# manager, a bus, a screen reader, the programs) outlives the runs.
# Every session marks its processes with its private folder; the runs make
# those folders under a folder of their own, so that the check finds their
# leftovers and no other sessions on the machine.
# Usage: e2e-under-load.sh [RUNS] [TESTS]
set -eu
cd "$(dirname "$0")/.."
RUNS=${1:-30}
TESTS=${2:-'_e2e$|no_display$'}
TMPDIR=$(mktemp -d)
export TMPDIR

# The processes whose session mark lies in TMPDIR, with their command lines.
session_leftovers() {
    local environments=(/proc/[0-9]*/environ)
    local pid
    for pid in $(grep -lz "^SUCHEN_E2E_SESSION=$TMPDIR/" "${environments[@]}" 2>/dev/null | cut -d/ -f3); do
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

BUSY=()
end_load() {
    kill "${BUSY[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap 'end_load; rm -rf "$TMPDIR"' EXIT

for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    BUSY+=($!)
done
echo "load: ${#BUSY[@]} busy loops on $(nproc) cores"

for run in $(seq "$RUNS"); do
    if ! ctest --preset default -R "$TESTS" --output-on-failure >"build/e2e-run.log" 2>&1; then
        cat build/e2e-run.log
        echo "FAIL: run $run of $RUNS failed" >&2
        exit 1
    fi
    echo "run $run: $(grep -E 'tests passed' build/e2e-run.log)"
done
end_load

leftovers=$(session_leftovers)
if [ -n "$leftovers" ]; then
    echo "FAIL: processes of the runs' sessions outlived them:" >&2
    echo "$leftovers" >&2
    exit 1
fi
echo "ok: $RUNS runs under load passed, no process of their sessions left behind"
