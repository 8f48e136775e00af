#!/bin/bash
# The cache folder's one-build-at-a-time rule (scripts/qt_cache.sh), in
# seconds, with a stand-in build_cache that records each build: two runs
# started together build once and both find the cache complete; a complete
# cache is not built again; an interrupted build (no mark) is built again.
# Usage: qt_cache.sh SOURCE_DIR
set -u
SOURCE_DIR="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# shellcheck source=../failures.sh
. "$(dirname "$0")/../failures.sh"

# One run of a build script: its stand-in build takes a second, so that a
# second run started meanwhile meets the lock.
run() {
    (
        # shellcheck source=../../scripts/qt_cache.sh
        . "$SOURCE_DIR/scripts/qt_cache.sh"
        build_cache() {
            echo built >>"$WORK/builds"
            sleep 1
            mkdir -p "$1"
            touch "$1/.complete"
        }
        ensure_cache "$WORK/cache/qt"
        [ -f "$WORK/cache/qt/.complete" ] && echo found
    )
}

builds() { [ -f "$WORK/builds" ] && wc -l <"$WORK/builds" || echo 0; }

run >"$WORK/first" 2>&1 &
first=$!
sleep 0.3
run >"$WORK/second" 2>&1
wait "$first"
[ "$(builds)" -eq 1 ] || fail "two runs started together built $(builds) times, not once"
grep -q '^found$' "$WORK/first" || fail "the first run did not find its cache complete: $(cat "$WORK/first")"
grep -q '^found$' "$WORK/second" || fail "the waiting run did not find the cache complete: $(cat "$WORK/second")"
grep -q "^Waiting for another run that builds $WORK/cache/qt$" "$WORK/second" ||
    fail "the second run did not say it waits: $(cat "$WORK/second")"

run >/dev/null 2>&1
[ "$(builds)" -eq 1 ] || fail "a complete cache was built again"

rm "$WORK/cache/qt/.complete"
run >/dev/null 2>&1
[ "$(builds)" -eq 2 ] || fail "a cache without its mark was not built again"

[ "$failures" -eq 0 ]
