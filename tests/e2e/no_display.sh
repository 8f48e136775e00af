#!/bin/bash
# Starts the real program where no display can be opened: with DISPLAY unset
# and with DISPLAY naming a display that does not exist, no other platform
# than the X display asked for. Each time it must write one line to standard error saying so,
# nothing to standard output, and end with exit code 1, not by a signal.
# Usage: no_display.sh PROGRAM
set -eu
PROGRAM="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/../failures.sh"

# A display number with no server behind it.
absent_display() {
    number=4711
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    echo ":$number"
}

check_run() {
    how="$1"
    shift
    code=0
    timeout 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$PROGRAM" \
        >"$WORK/out" 2>"$WORK/err" </dev/null || code=$?
    lines=$(wc -l <"$WORK/err")
    echo "$how: exit code $code, standard error: $(cat "$WORK/err")"
    [ "$code" -eq 1 ] || fail "$how: exit code $code, not 1"
    [ "$lines" -eq 1 ] || fail "$how: $lines lines on standard error, not one"
    grep -q "keine Anzeige" "$WORK/err" || fail "$how: standard error does not say that no display is there"
    [ ! -s "$WORK/out" ] || fail "$how: wrote to standard output: $(cat "$WORK/out")"
}

check_run "DISPLAY unset" -u DISPLAY
check_run "DISPLAY naming no display" DISPLAY="$(absent_display)"
check_run "DISPLAY unset, the X display asked for" -u DISPLAY QT_QPA_PLATFORM=xcb

[ "$failures" -eq 0 ] && echo "ok: no display, one line and exit code 1"
[ "$failures" -eq 0 ]
