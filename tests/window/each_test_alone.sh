#!/bin/sh
# Runs every test of the given GoogleTest executables on its own, in a fresh
# process, and fails when one of them fails there: a test that passes only
# after the tests before it depends on what they left behind.
set -eu
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
for executable in "$@"; do
    tests=$("$executable" --gtest_list_tests |
        awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
    for test in $tests; do
        if ! "$executable" --gtest_filter="$test" >"$output" 2>&1; then
            echo "fails when run alone: $(basename "$executable") $test"
            tail -n 20 "$output"
            status=1
        fi
    done
done
exit $status
