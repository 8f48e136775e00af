#!/bin/bash
# Regenerates docs/screenshot-scale2.png and docs/screenshot-144dpi.png: the
# window on a large virtual screen, once with Qt's scale factor 2 and once on
# a desktop that announces 144 dots per inch. Before each shot the keyboard
# runs the random fill and a test and opens the fill-value input, so that
# every text of the window is on show: the list's values, the clock panels,
# the result, the count and the fill-value field.
#
# The 144-DPI desktop sets Xft.dpi in the X resources, as desktops on X do.
# On xcb, Qt 6.4 takes its logical DPI from Xft.dpi (96 when it is unset) and
# scales every window by logical DPI / 96 without rounding the factor: 1.5
# here. The physical DPI of the screen (Xvfb -dpi, QT_USE_PHYSICAL_DPI) leaves
# the window at its unscaled size.
# Usage: scaled-screenshots.sh [PROGRAM]; without PROGRAM it builds the
# default preset and shoots its program.
set -eu
cd "$(dirname "$0")/.."
. scripts/program_to_shoot.sh
program_to_shoot Suchen "$@"
SCREEN_WIDTH=3840
SCREEN_HEIGHT=2160
. tests/support/desktop_session.sh
. tests/e2e/main_window_keys.sh
export QT_QPA_PLATFORM=xcb
mkdir -p docs

# Starts the program on the running desktop, fills, tests and opens the
# fill-value input by keyboard, and saves the framed window.
shoot() {
    start_program
    fill_and_test_by_keyboard
    sleep 0.5
    send_keys shift+Tab shift+Tab Return
    sleep 0.5
    window_geometry
    echo "client area ${CLIENT_W}x${CLIENT_H}"
    save_window_screenshot "$1"
    stop_program
    echo "wrote $1"
}

start_desktop
QT_SCALE_FACTOR=2 shoot docs/screenshot-scale2.png
stop_desktop

start_desktop
# The desktop announces 144 DPI in the X resources, which Qt reads at start.
echo "Xft.dpi: 144" | xrdb -nocpp -merge
shoot docs/screenshot-144dpi.png
