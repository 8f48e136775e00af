#!/bin/bash
# The Windows Messreihe's CSV, run under Wine, against the Linux program's for
# the same series and start value: the same header and the same comparison
# counts byte for byte (no carriage returns), the measured times as numbers
# with a decimal comma; the same exit codes for help, a refusal and a series.
# Usage: csv_as_on_linux.sh WINDOWS_PROGRAM LINUX_PROGRAM
set -u
WINDOWS="$1"
LINUX="$2"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
[ -x "$LINUX" ] || { echo "FAIL: no Linux program at $LINUX: build the default preset first" >&2; exit 1; }

# The fields without a measured time: dimension and the ten comparison counts.
counts() { cut -d ';' -f 1-11 "$1"; }
times() { tail -n +2 "$1" | cut -d ';' -f 12-14 | tr ';' '\n'; }

for start in 1 7 4242; do
    arguments=(--csv --von=10 --bis=200000 --schritte=6 --wiederholungen=3 "--startwert=$start")
    "$LINUX" "${arguments[@]}" >"$WORK/linux.csv" 2>"$WORK/linux.err" || fail "the Linux program failed: $(cat "$WORK/linux.err")"
    code=0
    "$WINDOWS" "${arguments[@]}" >"$WORK/windows.csv" 2>"$WORK/windows.err" || code=$?
    [ "$code" -eq 0 ] || fail "--startwert=$start: exit code $code: $(cat "$WORK/windows.err")"
    if grep -q $'\r' "$WORK/windows.csv"; then fail "--startwert=$start: the CSV holds carriage returns"; fi
    diff <(counts "$WORK/linux.csv") <(counts "$WORK/windows.csv") >"$WORK/diff" ||
        fail "--startwert=$start: the comparison counts differ from Linux: $(head -n 5 "$WORK/diff")"
    [ "$(wc -l <"$WORK/windows.csv")" -eq 7 ] || fail "--startwert=$start: not a header and 6 steps"
    bad=$(times "$WORK/windows.csv" | grep -vcE '^[0-9]+,[0-9]+$')
    [ "$bad" -eq 0 ] || fail "--startwert=$start: $bad measured times are not decimal numbers"
done

# The exit codes of help and of a refusal, and where their texts go.
for case in "0 stdout --help" "2 stderr --csv --von=9"; do
    read -r expected stream options <<<"$case"
    # shellcheck disable=SC2086
    "$WINDOWS" $options >"$WORK/stdout" 2>"$WORK/stderr"
    code=$?
    # shellcheck disable=SC2086
    "$LINUX" $options >"$WORK/linux.stdout" 2>"$WORK/linux.stderr"
    [ "$code" -eq "$expected" ] || fail "$options: exit code $code, not $expected"
    cmp -s "$WORK/$stream" "$WORK/linux.$stream" || fail "$options: $stream differs from Linux: $(head -c 200 "$WORK/$stream")"
done
[ "$failures" -eq 0 ] && echo "ok: the Windows CSV, help and refusal match the Linux program's"
[ "$failures" -eq 0 ]
