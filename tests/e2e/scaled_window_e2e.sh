#!/bin/bash
# Starts the real program on a large virtual screen at a higher density, once
# per way of asking for it: Qt's scale factor 2, and a desktop that announces
# 144 dots per inch through Xft.dpi, which Qt turns into a factor of 1.5.
# Each time the framed window must be the unscaled 925 x 606 times the factor,
# lie on the screen at its scaled place, moved up only as far as it has to be,
# and Alt+F4 must end the program with exit code 0.
# Usage: scaled_window_e2e.sh PROGRAM
set -eu
PROGRAM="$1"
SCREEN_WIDTH=3840
SCREEN_HEIGHT=2160
. "$(dirname "$0")/../support/desktop_session.sh"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
export QT_QPA_PLATFORM=xcb
. "$(dirname "$0")/../failures.sh"

# Whether a measured length lies within a tolerance of the scaled length.
scaled() {
    awk -v measured="$1" -v unscaled="$2" -v factor="$3" -v tolerance="$4" \
        'BEGIN { d = measured - unscaled * factor; exit !(d >= -tolerance && d <= tolerance) }'
}

# Where a frame of the given extent starts along one screen axis: at its
# scaled place, or as far back as needed to end at the screen's edge.
expected_start() {
    awk -v place="$1" -v factor="$2" -v extent="$3" -v screen="$4" \
        'BEGIN { p = place * factor; if (p + extent > screen) p = screen - extent; print p }'
}

check_window() {
    mode="$1"
    factor="$2"
    failures_before=$failures
    window_geometry
    echo "$mode: client area ${CLIENT_W}x${CLIENT_H} at ${CLIENT_X},${CLIENT_Y}"
    echo "$mode: frame ${FRAME_W}x${FRAME_H} at ${FRAME_X},${FRAME_Y}"
    # The client is sized in unscaled pixels, so the frame may round off by one or two.
    scaled "$FRAME_W" 925 "$factor" 2 && scaled "$FRAME_H" 606 "$factor" 2 ||
        fail "$mode: the framed window is ${FRAME_W}x${FRAME_H}, not $factor x 925x606"
    frame_on_screen "$mode" || failures=$((failures + 1))
    # Qt places the frame in unscaled pixels, so its edges may round off by one or two.
    scaled "$FRAME_X" "$(expected_start 581 "$factor" "$FRAME_W" "$SCREEN_WIDTH")" 1 2 ||
        fail "$mode: the window stands at x $FRAME_X, not at its scaled place"
    scaled "$FRAME_Y" "$(expected_start 547 "$factor" "$FRAME_H" "$SCREEN_HEIGHT")" 1 2 ||
        fail "$mode: the window stands at y $FRAME_Y, not where it just fits"
    [ "$failures" -ne "$failures_before" ] || echo "ok: $mode: scaled size, on the screen, in place"
}

run_mode() {
    mode="$1"
    factor="$2"
    start_program
    check_window "$mode" "$factor"
    send_keys alt+F4
    expect_exit_zero "$mode: Alt+F4" || failures=$((failures + 1))
}

start_desktop
QT_SCALE_FACTOR=2 run_mode "scale factor 2" 2
stop_desktop

start_desktop
# The desktop announces 144 DPI in the X resources, which Qt reads at start.
echo "Xft.dpi: 144" | xrdb -nocpp -merge
run_mode "Xft.dpi 144" 1.5

[ "$failures" -eq 0 ]
