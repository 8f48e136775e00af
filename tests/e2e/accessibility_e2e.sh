#!/bin/bash
# Starts the real program with its accessibility bridge switched on, under a
# session bus with an accessibility bus, a virtual display and a window
# manager of its own; accessibility_e2e.py then drives it through the
# accessibility tree and closes it, and the program must end with exit code 0.
# Usage: accessibility_e2e.sh PROGRAM
set -eu
PROGRAM="$1"
HERE=$(dirname "$0")
. "$HERE/../support/desktop_session.sh"

unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_desktop
start_accessibility_bus
start_program
echo "program started, window $WINDOW_ID"

# Runs accessibility_e2e.py with the given options against the started
# program, which it closes.
drive_program() {
    if ! session_python "$HERE/accessibility_e2e.py" "$@"; then
        echo "--- program output" >&2
        cat "$WORK/program.log" >&2
        exit 1
    fi
    expect_exit_zero "the close button's \"Press\" action"
}

drive_program

# The greyed text once more with everything drawn twice as large.
export QT_SCALE_FACTOR=2
start_program
echo "program started at scale factor 2, window $WINDOW_ID"
drive_program --greyed-text-at-scale "$QT_SCALE_FACTOR"
