#!/bin/bash
# Opens the real Messreihe program on a projector's 1024 x 768 screen and on
# a 1280 x 720 one, each under a virtual display with a window manager; once
# the window manager reports the window active, Alt+M runs a short series.
# The framed window must lie wholly on the screen. Alt+F4 and "Verwerfen"
# in the question about the results end the program with exit code 0 each
# time.
# Usage: series_small_screen_e2e.sh PROGRAM
set -eu
PROGRAM="$1"
. "$(dirname "$0")/../support/desktop_session.sh"
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
export QT_QPA_PLATFORM=xcb
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

check_screen() {
    SCREEN_WIDTH="$1"
    SCREEN_HEIGHT="$2"
    local screen="${SCREEN_WIDTH}x${SCREEN_HEIGHT}" failures_before=$failures
    start_desktop
    start_program
    send_keys alt+m
    window_geometry
    echo "$screen: frame ${FRAME_W}x${FRAME_H} at ${FRAME_X},${FRAME_Y}"
    frame_on_screen "$screen" || failures=$((failures + 1))
    send_keys alt+F4
    # The results are not saved (or the series still runs): Alt+V
    # ("Verwerfen") in the question closes.
    send_keys_to_box alt+v
    expect_exit_zero "$screen: Alt+F4 and Verwerfen" || failures=$((failures + 1))
    stop_desktop
    [ "$failures" -ne "$failures_before" ] || echo "ok: $screen: the whole window on the screen"
}

check_screen 1024 768
check_screen 1280 720
[ "$failures" -eq 0 ]
