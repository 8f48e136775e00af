#!/bin/bash
# Runs every end-to-end test of the default build RUNS times in a row (30
# unless given) while one busy loop per core keeps the machine loaded, stops
# at the first failure, and fails if any process of a desktop session (a
# virtual display, a window manager, a bus, the programs) outlives the runs.
# Usage: e2e-under-load.sh [RUNS]
set -eu
cd "$(dirname "$0")/.."
RUNS=${1:-30}
TESTS='_e2e$|no_display$'
SESSION_PROCESSES='Xvfb|openbox|dbus-daemon|at-spi|/Suchen|/Messreihe|bin/orca|speech-dispatcher'

session_processes() {
    pgrep -a -f "$SESSION_PROCESSES" | grep -v -e pgrep -e e2e-under-load || true
}

BUSY=()
end_load() {
    kill "${BUSY[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap end_load EXIT

before=$(session_processes)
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

after=$(session_processes)
if [ "$after" != "$before" ]; then
    echo "FAIL: session processes before the runs:" >&2
    echo "${before:-none}" >&2
    echo "and after them:" >&2
    echo "${after:-none}" >&2
    exit 1
fi
echo "ok: $RUNS runs under load passed, no process left behind (${after:-none running})"
