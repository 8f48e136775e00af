#!/bin/bash
# Opens the real Schrittweise program as a user would, under a session bus
# with an accessibility bus, a virtual display and a window manager of its
# own; steps_e2e.py drives it by keyboard, each key only once the window
# manager reports the window active, and reads after every key what the
# accessibility tree says: a scan of 20 to its end and back, and a found
# number. A screenshot of the finished scan is saved, and Alt+F4 ends the
# program with exit code 0.
# Usage: steps_e2e.sh PROGRAM ARTIFACT_DIR
set -eu
PROGRAM="$1"
ARTIFACTS="$2"
HERE=$(dirname "$0")
mkdir -p "$ARTIFACTS"
. "$HERE/../support/desktop_session.sh"
WINDOW_TITLE="Schritt für Schritt: Suchen auf Vorhandensein"

unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_desktop
start_accessibility_bus
start_program
echo "ok: window $WINDOW_ID is active"

if ! session_python "$HERE/steps_e2e.py" "$WINDOW_ID"; then
    echo "--- program output" >&2
    cat "$WORK/program.log" >&2
    exit 1
fi
window_geometry
save_window_screenshot "$ARTIFACTS/schrittweise-finished.png"
echo "ok: screenshot in $ARTIFACTS/schrittweise-finished.png"
send_keys alt+F4
expect_exit_zero "Alt+F4 in the step window"
