#!/bin/bash
# Regenerates docs/schrittweise.png: the Schrittweise window in the middle of
# a scan, under a virtual display with a window manager. Once the window
# manager reports the window active, Alt+C picks the worst case (a number
# the array does not hold) and eight presses of the Right arrow take eight
# comparisons. With SCALE set (e.g. SCALE=2), the window is shot at that Qt
# scale factor into docs/schrittweise-scaleSCALE.png instead. With BOTH=1 it
# shoots both searches side by side at their end instead, on the ascending
# fill (Alt+F, Down; Alt+H, Down, Down; Alt+C; Alt+E), into
# docs/schrittweise-beide.png (or -beide-scaleSCALE.png); SCREEN (e.g.
# 1920x1080) sets the virtual screen's size.
# Usage: steps-screenshot.sh [PROGRAM]; without PROGRAM it builds the default
# preset and shoots its program.
set -eu
cd "$(dirname "$0")/.."
. scripts/program_to_shoot.sh
program_to_shoot Schrittweise "$@"
NAME=schrittweise
[ "${BOTH:-}" = 1 ] && NAME=schrittweise-beide
OUTPUT=docs/$NAME.png
if [ -n "${SCALE:-}" ]; then
    export QT_SCALE_FACTOR="$SCALE"
    OUTPUT="docs/$NAME-scale$SCALE.png"
fi
. tests/support/desktop_session.sh
WINDOW_TITLE="Schritt für Schritt: Suchen auf Vorhandensein"
SCREEN=${SCREEN:-3840x2160}
SCREEN_WIDTH=${SCREEN%x*}
SCREEN_HEIGHT=${SCREEN#*x}
export QT_QPA_PLATFORM=xcb
start_desktop
start_program
if [ "${BOTH:-}" = 1 ]; then
    send_keys alt+f Down alt+h Down Down
    sleep 1
    send_keys alt+c
    sleep 1
    send_keys alt+e
else
    send_keys alt+c
    # The case button clicks when its press has shown; the steps follow that.
    sleep 1
    send_keys Right Right Right Right Right Right Right Right
fi
sleep 1
window_geometry
mkdir -p docs
save_window_screenshot "$OUTPUT"
echo "wrote $OUTPUT"
