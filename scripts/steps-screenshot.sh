#!/bin/bash
# Regenerates docs/schrittweise.png: the Schrittweise window in the middle of
# a scan, under a virtual display with a window manager. Once the window
# manager reports the window active, Alt+C picks the worst case (a number
# the array does not hold) and eight presses of the Right arrow take eight
# comparisons. With SCALE set (e.g. SCALE=2), the window is shot at that Qt
# scale factor into docs/schrittweise-scaleSCALE.png instead.
# Usage: steps-screenshot.sh [PROGRAM]; without PROGRAM it builds the default
# preset and shoots its program.
set -eu
cd "$(dirname "$0")/.."
. scripts/program_to_shoot.sh
program_to_shoot Schrittweise "$@"
OUTPUT=docs/schrittweise.png
if [ -n "${SCALE:-}" ]; then
    export QT_SCALE_FACTOR="$SCALE"
    OUTPUT="docs/schrittweise-scale$SCALE.png"
fi
. tests/e2e/desktop_session.sh
WINDOW_TITLE="Schritt für Schritt: Suchen auf Vorhandensein"
SCREEN_WIDTH=3840
SCREEN_HEIGHT=2160
export QT_QPA_PLATFORM=xcb
start_desktop
start_program
send_keys alt+c
# The case button clicks when its press has shown; the steps follow that.
sleep 1
send_keys Right Right Right Right Right Right Right Right
sleep 1
window_geometry
mkdir -p docs
save_window_screenshot "$OUTPUT"
echo "wrote $OUTPUT"
