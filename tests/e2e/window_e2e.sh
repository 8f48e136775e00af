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
WORK=$(mktemp -d)
. "$(dirname "$0")/desktop_session.sh"
trap 'stop_desktop; rm -rf "$WORK"' EXIT
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

start_desktop
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

start_program
client_geometry
echo "client area ${CLIENT_W}x${CLIENT_H} at ${CLIENT_X},${CLIENT_Y}"
[ "$CLIENT_W" -eq 913 ] && [ "$CLIENT_H" -eq 569 ] || fail "client area is ${CLIENT_W}x${CLIENT_H}, not 913x569"
eval "$(xdotool getwindowgeometry --shell "$WINDOW_ID")"
frame_bottom=$((CLIENT_Y + CLIENT_H))
frame_right=$((CLIENT_X + CLIENT_W))
[ "$frame_bottom" -le "$SCREEN_HEIGHT" ] || fail "the window reaches below the screen ($frame_bottom)"
[ "$frame_right" -le "$SCREEN_WIDTH" ] || fail "the window reaches past the right edge ($frame_right)"
[ "$CLIENT_X" -ge 581 ] || fail "the window was moved left although it fits ($CLIENT_X)"

import -window root -crop "$((CLIENT_W + 2))x$((CLIENT_H + 40))+$((CLIENT_X - 1))+$((CLIENT_Y - 39))" +repage \
    "$ARTIFACTS/window-start.png"

# Keyboard alone: Enter fills at random, six Tabs reach "Testen", Enter tests.
xdotool key --window "$WINDOW_ID" Return
sleep 0.5
for _ in 1 2 3 4 5 6; do xdotool key --window "$WINDOW_ID" Tab; sleep 0.1; done
xdotool key --window "$WINDOW_ID" Return
sleep 0.5
label_region="120x40+$((CLIENT_X + 392 + 100))+$((CLIENT_Y + 32 + 450))"
green=$(count_pixels "$label_region" "#008000")
red=$(count_pixels "$label_region" "#FF0000")
echo "result label: $green green and $red red pixels"
[ "$green" -gt 20 ] || [ "$red" -gt 20 ] || fail "no result shown after Enter, Tab x6, Enter"
import -window root -crop "$((CLIENT_W + 2))x$((CLIENT_H + 40))+$((CLIENT_X - 1))+$((CLIENT_Y - 39))" +repage \
    "$ARTIFACTS/window-tested.png"

xdotool key --window "$WINDOW_ID" alt+c
expect_exit_zero "Alt+C" || failures=$((failures + 1))

start_program
xdotool key --window "$WINDOW_ID" alt+F4
expect_exit_zero "Alt+F4" || failures=$((failures + 1))

start_program
wmctrl -i -c "$WINDOW_ID"
expect_exit_zero "the close box" || failures=$((failures + 1))

start_program
xdotool key --window "$WINDOW_ID" alt+w
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Alt+W closed the window"
xdotool key --window "$WINDOW_ID" Escape
sleep 0.3
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Escape closed the window"
wmctrl -i -c "$WINDOW_ID"
expect_exit_zero "the close box after Alt+W and Escape" || failures=$((failures + 1))

echo "screenshots in $ARTIFACTS"
[ "$failures" -eq 0 ]
