#!/bin/bash
# The real program on an X display without a window manager, where no window
# is ever framed or activated: it places itself all the same, its client at
# the stored outer size and moved up until its bottom meets the screen's.
# Usage: no_window_manager_e2e.sh PROGRAM
set -eu
PROGRAM="$1"
. "$(dirname "$0")/../support/desktop_session.sh"
export QT_QPA_PLATFORM=xcb

start_session_bus
start_display
"$PROGRAM" >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
wait_until "a window titled '$WINDOW_TITLE' of $PROGRAM" program_window_shown

# The window's place and size as "X,Y WxH"; no frame is ever reported here.
PLACE=""
placed() {
    program_running || return 2
    PLACE=$(xwininfo -id "$WINDOW_ID" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x "," y " " w "x" h }')
    [ "$PLACE" = "581,474 925x606" ]
}
if ! wait_until "the window to stand at 581,474 with 925x606" placed; then
    echo "FAIL: the window stands at $PLACE" >&2
    exit 1
fi
echo "ok: without a window manager the window stands at 581,474 with 925x606"
