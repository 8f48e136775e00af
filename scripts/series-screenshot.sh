#!/bin/bash
# Regenerates docs/messreihe.png: the Messreihe window after the default
# series, under a virtual display with a window manager. Alt+M starts the
# series once the window is active; the shot is taken when the status line
# reports the end. With SCALE set (e.g. SCALE=2), the window is shot at that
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
WORK=$(mktemp -d)
. tests/e2e/desktop_session.sh
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
SCREEN_WIDTH=3840
SCREEN_HEIGHT=2160
PROGRAM_PID=
trap 'kill "$PROGRAM_PID" 2>/dev/null || true; stop_desktop; rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=xcb
start_desktop
start_program
for _ in $(seq 100); do
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$active" ] && [ $((active)) -eq "$WINDOW_ID" ] && break
    sleep 0.1
done
send_keys alt+m
# The default series takes well under a second; the charts are then drawn.
sleep 3
window_geometry
mkdir -p docs
save_window_screenshot "$OUTPUT"
echo "wrote $OUTPUT"
