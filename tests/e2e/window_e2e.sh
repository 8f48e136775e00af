#!/bin/bash
# Starts the real program under a virtual display with a window manager, as a
# user would: finds its window by title, checks that it lies on the screen,
# runs the random fill and a test by keyboard alone, saves a screenshot, and
# ends it with Alt+C, Alt+F4 and the close box, each with exit code 0.
# Usage: window_e2e.sh PROGRAM ARTIFACT_DIR
set -eu
PROGRAM="$1"
ARTIFACTS="$2"
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/../support/desktop_session.sh"
. "$(dirname "$0")/main_window_keys.sh"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

start_desktop
. "$(dirname "$0")/../failures.sh"

start_program
window_geometry
echo "client area ${CLIENT_W}x${CLIENT_H} at ${CLIENT_X},${CLIENT_Y}"
[ "$CLIENT_W" -ge 913 ] && [ "$CLIENT_H" -ge 569 ] || fail "client area ${CLIENT_W}x${CLIENT_H} is smaller than Panel1's 913x569"
echo "frame ${FRAME_W}x${FRAME_H} at ${FRAME_X},${FRAME_Y}"
[ "$FRAME_W" -eq 925 ] && [ "$FRAME_H" -eq 606 ] || fail "the framed window is ${FRAME_W}x${FRAME_H}, not 925x606"
# The whole window on the screen, the borders that Wine draws beyond the
# frame included.
border=${INVISIBLE_BORDER:-0}
[ $((FRAME_Y + FRAME_H + border)) -le "$SCREEN_HEIGHT" ] || fail "the window reaches below the screen"
[ $((FRAME_X + FRAME_W + border)) -le "$SCREEN_WIDTH" ] || fail "the window reaches past the right edge"
# 547 + 606 reaches past 1080: moved up just far enough, to 1080 - 606 (and
# the bottom border).
[ "$FRAME_X" -eq 581 ] || fail "the window was moved sideways although it fits ($FRAME_X)"
[ "$FRAME_Y" -eq $((SCREEN_HEIGHT - 606 - border)) ] ||
    fail "the window stands at y $FRAME_Y, not at $((SCREEN_HEIGHT - 606 - border))"
save_window_screenshot "$ARTIFACTS/window-start.png"

# Keyboard alone: Enter fills at random, six Tabs reach "Testen", Enter tests.
fill_and_test_by_keyboard
label_region=$(result_label_region)
wait_for_pixels "$label_region" "#008000" || wait_for_pixels "$label_region" "#FF0000" ||
    fail "no result shown after Enter, Tab x6, Enter"
save_window_screenshot "$ARTIFACTS/window-tested.png"

send_keys alt+c
expect_exit_zero "Alt+C" || failures=$((failures + 1))

start_program
send_keys alt+F4
expect_exit_zero "Alt+F4" || failures=$((failures + 1))

start_program
wmctrl -i -c "$WINDOW_ID"
expect_exit_zero "the close box" || failures=$((failures + 1))

start_program
send_keys alt+w
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Alt+W closed the window"
send_keys Escape
sleep 0.3
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Escape closed the window"
wmctrl -i -c "$WINDOW_ID"
expect_exit_zero "the close box after Alt+W and Escape" || failures=$((failures + 1))

echo "screenshots in $ARTIFACTS"
[ "$failures" -eq 0 ]
