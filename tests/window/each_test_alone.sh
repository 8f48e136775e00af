#!/bin/sh
# Runs every test of the given GoogleTest executables on its own, in a fresh
# process, and fails when one of them fails there: a test that passes only
# after the tests before it depends on what they left behind. An executable
# that cannot be started or lists no test, and a test that does not run when
# named, fail the run: nothing was checked.
set -eu
output=$(mktemp)
listing=$(mktemp)
trap 'rm -f "$output" "$listing"' EXIT
status=0
for executable in "$@"; do
    if ! "$executable" --gtest_list_tests >"$listing" 2>&1; then
        echo "cannot list the tests of $executable:"
        tail -n 20 "$listing"
        exit 1
    fi
    # A Windows program lists its tests with carriage returns.
    tests=$(tr -d '\r' <"$listing" | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
    if [ -z "$tests" ]; then
        echo "$executable lists no tests"
        exit 1
    fi
    for test in $tests; do
        if ! "$executable" --gtest_filter="$test" >"$output" 2>&1; then
            echo "fails when run alone: $(basename "$executable") $test"
            tail -n 20 "$output"
            status=1
        elif ! grep -q '^\[ RUN      \]' "$output"; then
            echo "did not run when named: $(basename "$executable") $test"
            status=1
        fi
    done
done
exit $status
