#!/bin/bash
# The cache folder of the Windows and the browser builds alone
# (scripts/qt_cache.sh), in seconds, with the sources and the parts built
# stubbed: a complete cache is taken as it is; a missing one is built in its
# work folder, marked complete last, and the work folder removed; a part that
# fails ends the build with its failure and leaves the cache unmarked, and
# the next run builds it anew; a missing source stops the build before the
# cache is touched; of two runs started together one builds, the other waits
# for it and finds the cache complete.
# Usage: qt_cache.sh SOURCE_DIR
set -u
SOURCE_DIR="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# shellcheck source=../failures.sh
. "$(dirname "$0")/../failures.sh"
# shellcheck source=../../scripts/qt_cache.sh
. "$SOURCE_DIR/scripts/qt_cache.sh"

CACHE="$WORK/cache/suchen-test-qt-0123456789ab"
BUILDS="$WORK/builds"
BUILD_FOLDER="$BUILDS/suchen-test-qt-build-0123456789ab"

# The sources are there where SOURCES says so.
gather_qt_sources() {
    [ "$SOURCES" = present ] || { echo "missing sources: all" >&2; return 1; }
    mkdir -p "$1"
    echo qt >"$1/qt"
}
# Parts that build from the gathered sources in the work folder, and parts
# that fail half way.
built_parts() {
    cp sources/qt "$1/built"
    echo built >>"$WORK/build-record"
}
# Parts that take a second, so that a second run started meanwhile meets the
# lock.
slow_parts() {
    sleep 1
    built_parts "$1"
}
failing_parts() {
    echo half >"$1/half"
    exit 3
}

# One run, under set -e as the build scripts run: NAME PARTS; sets code, and
# the run's output is in $WORK/NAME.out.
run() {
    (
        set -e
        ensure_cache "$CACHE" "$2" "$BUILDS"
    ) >"$WORK/$1.out" 2>&1
    code=$?
    last_run=$1
}

expect() {
    local what="$1"
    shift
    "$@" || fail "$what; the run said: $(tr '\n' ' ' <"$WORK/$last_run.out")"
}

SOURCES=present
run fresh built_parts
expect "a fresh cache is built" [ "$code" -eq 0 ]
expect "a fresh cache is marked complete" [ -f "$CACHE/.complete" ]
expect "a fresh cache holds what the parts built from the sources" [ "$(cat "$CACHE/built" 2>/dev/null)" = qt ]
expect "the work folder is removed" [ ! -e "$BUILD_FOLDER" ]

run complete failing_parts
expect "a complete cache is taken as it is" [ "$code" -eq 0 ]
expect "a complete cache is not built again" [ ! -e "$CACHE/half" ]
expect "a complete cache keeps what it holds" [ -f "$CACHE/built" ]

rm -rf "$CACHE"
run failing failing_parts
expect "a failing part ends the build with its failure" [ "$code" -eq 3 ]
expect "a failed build leaves the cache unmarked" [ ! -e "$CACHE/.complete" ]
run after_failure built_parts
expect "an unmarked cache is built anew" [ "$code" -eq 0 ]
expect "an unmarked cache is built from scratch" [ ! -e "$CACHE/half" ]
expect "the rebuilt cache is marked complete" [ -f "$CACHE/.complete" ]

rm -rf "$CACHE"
mkdir -p "$CACHE"
echo old >"$CACHE/old"
SOURCES=absent
run missing built_parts
expect "a missing source ends the build" [ "$code" -eq 1 ]
expect "a missing source leaves the cache untouched" [ -f "$CACHE/old" ]
expect "a missing source leaves no work folder" [ ! -e "$BUILD_FOLDER" ]

SOURCES=present
rm -rf "$CACHE" "$WORK/build-record"
run first slow_parts &
first=$!
sleep 0.3
run second slow_parts
expect "the second of two runs started together finds the cache complete" [ "$code" -eq 0 ]
expect "the second run says that it waits" grep -q "^Waiting for another run that builds $CACHE$" "$WORK/second.out"
wait "$first"
grep -q "cache complete after" "$WORK/first.out" ||
    fail "the first of two runs started together did not build the cache: $(cat "$WORK/first.out")"
expect "two runs started together build once" [ "$(wc -l <"$WORK/build-record")" -eq 1 ]

[ "$failures" -eq 0 ] && echo "ok: the cache is built once, marked complete last, and never from missing sources"
[ "$failures" -eq 0 ]
