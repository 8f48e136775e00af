#!/bin/bash
# Opens the real Messreihe program as a user would, under a session bus with
# an accessibility bus, a virtual display and a window manager of its own;
# once the window manager reports its window active, Alt+M runs a short series by
# keyboard, series_e2e.py reads the finished table over the accessibility bus
# and checks it against the program's own CSV, a screenshot of the finished
# series is saved, and Alt+F4 asks about the results not saved, whereupon
# "Verwerfen" ends the program with exit code 0.
# Usage: series_e2e.sh PROGRAM ARTIFACT_DIR
set -eu
PROGRAM="$1"
ARTIFACTS="$2"
SERIES_OPTIONS=(--von=10 --bis=2000 --schritte=4 --wiederholungen=3 --startwert=5)
HERE=$(dirname "$0")
mkdir -p "$ARTIFACTS"
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
. "$HERE/../support/desktop_session.sh"

unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_desktop
start_accessibility_bus
start_program "${SERIES_OPTIONS[@]}"
echo "ok: window $WINDOW_ID is active; Alt+M starts the series"
send_keys alt+m

"$PROGRAM" --csv "${SERIES_OPTIONS[@]}" >"$WORK/expected.csv"
if ! session_python "$HERE/series_e2e.py" "$WORK/expected.csv"; then
    echo "--- program output" >&2
    cat "$WORK/program.log" >&2
    exit 1
fi
window_geometry
save_window_screenshot "$ARTIFACTS/messreihe-finished.png"
echo "ok: screenshot in $ARTIFACTS/messreihe-finished.png"
send_keys alt+F4
# The results are not saved: the window asks, and Alt+V ("Verwerfen") closes.
send_keys_to_box alt+v
expect_exit_zero "Alt+F4 and Verwerfen in the series window"
