#!/bin/bash
# Regenerates docs/messreihe.png: the Messreihe window after the default
# series, under a virtual display with a window manager, and
# docs/messreihe-vergleiche.png, its comparison chart as "Speichern" writes it. Alt+M starts the
# series once the window manager reports the window active; the shot follows
# once the status line, read over the accessibility bus, reports the finished
# series and the charts have had a moment to be drawn. With SCALE set (e.g. SCALE=2), the window is shot at that
# Qt scale factor into docs/messreihe-scaleSCALE.png instead.
# Usage: series-screenshot.sh [PROGRAM]; without PROGRAM it builds the default
# preset and shoots its program.
set -eu
cd "$(dirname "$0")/.."
. scripts/program_to_shoot.sh
program_to_shoot Messreihe "$@"
OUTPUT=docs/messreihe.png
if [ -n "${SCALE:-}" ]; then
    export QT_SCALE_FACTOR="$SCALE"
    OUTPUT="docs/messreihe-scale$SCALE.png"
fi
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
SCREEN_WIDTH=3840
SCREEN_HEIGHT=2160
. tests/support/desktop_session.sh
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_desktop
start_accessibility_bus
start_program
send_keys alt+m
session_python tests/e2e/series_status.py
sleep 0.5
window_geometry
mkdir -p docs
save_window_screenshot "$OUTPUT"
echo "wrote $OUTPUT"
[ -n "${SCALE:-}" ] && exit 0

# Saves the series as a user does, Alt+S and a name in the file dialog, and
# keeps the comparison chart's picture as it comes out of "Speichern".
save_dialog_active() {
    local dialog
    dialog=$(xdotool search --onlyvisible --name '^Messreihe speichern$' 2>/dev/null | head -n 1)
    [ -n "$dialog" ] && [ "$(active_window)" = "$dialog" ]
}
chart_saved() { [ -s "$WORK/messreihe-vergleiche.png" ] && [ -s "$WORK/messreihe-laufzeit.svg" ]; }
send_keys alt+s
wait_until "the file dialog to open" save_dialog_active
xdotool type --delay 20 "$WORK/messreihe.csv"
xdotool key Return
wait_until "the saved charts" chart_saved
cp "$WORK/messreihe-vergleiche.png" docs/messreihe-vergleiche.png
echo "wrote docs/messreihe-vergleiche.png"
