#!/bin/bash
# Regenerates docs/messreihe.png: the Messreihe window after the default
# series, under a virtual display with a window manager. Alt+M starts the
# series once the window manager reports the window active; the shot follows
# once the status line, read over the accessibility bus, reports the finished
# series and the charts have had a moment to be drawn. With SCALE set (e.g. SCALE=2), the window is shot at that
# Qt scale factor into docs/messreihe-scaleSCALE.png instead.
# Usage: series-screenshot.sh [PROGRAM]; without PROGRAM it builds the default
# preset and shoots its program.
set -eu
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
    PROGRAM=$(realpath "$1")
else
    sh scripts/setup.sh
    cmake --preset default
    cmake --build --preset default --target Messreihe
    PROGRAM=$PWD/build/default/app/Messreihe
fi
OUTPUT=docs/messreihe.png
if [ -n "${SCALE:-}" ]; then
    export QT_SCALE_FACTOR="$SCALE"
    OUTPUT="docs/messreihe-scale$SCALE.png"
fi
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
SCREEN_WIDTH=3840
SCREEN_HEIGHT=2160
. tests/e2e/desktop_session.sh
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_desktop
start_accessibility_bus
start_program
send_keys alt+m
/usr/bin/python3 tests/e2e/series_status.py
sleep 0.5
window_geometry
mkdir -p docs
save_window_screenshot "$OUTPUT"
echo "wrote $OUTPUT"
