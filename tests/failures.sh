# shellcheck shell=sh
# The failed checks of a test script that goes on after a failure, so as to
# report them all: fail says what failed and counts it in failures; the
# script ends with [ "$failures" -eq 0 ]. Sourced, not run.
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
