#!/bin/bash
# Opens the real Messreihe program as a user would, under a private session
# bus with an accessibility bus, a virtual display and a window manager; once
# the window manager reports its window active, Alt+M runs a short series by
# keyboard, series_e2e.py reads the finished table over the accessibility bus
# and checks it against the program's own CSV, a screenshot of the finished
# series is saved, and Alt+F4 ends the program with exit code 0.
# Usage: series_e2e.sh PROGRAM ARTIFACT_DIR
set -eu
if [ "${1:-}" != "--in-session" ]; then
    exec dbus-run-session -- "$0" --in-session "$@"
fi
shift
SERIES_PROGRAM="$1"
ARTIFACTS="$2"
SERIES_OPTIONS="--von=10 --bis=2000 --schritte=4 --wiederholungen=3 --startwert=5"
HERE=$(dirname "$0")
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d)
. "$HERE/desktop_session.sh"
. "$HERE/active_window.sh"
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
BUS_PID=$!
PROGRAM_PID=
trap 'kill "$PROGRAM_PID" 2>/dev/null || true; stop_desktop; kill "$BUS_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

# The shared start_program runs PROGRAM without arguments; this one passes
# the series' settings on.
PROGRAM="$WORK/messreihe-with-settings"
printf '#!/bin/sh\nexec "%s" %s\n' "$SERIES_PROGRAM" "$SERIES_OPTIONS" >"$PROGRAM"
chmod +x "$PROGRAM"

unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_desktop
start_program
wait_until_active
echo "ok: window $WINDOW_ID is active; Alt+M starts the series"
send_keys alt+m

# shellcheck disable=SC2086
"$SERIES_PROGRAM" --csv $SERIES_OPTIONS >"$WORK/expected.csv"
if ! /usr/bin/python3 "$HERE/series_e2e.py" "$WORK/expected.csv"; then
    echo "--- program output" >&2
    cat "$WORK/program.log" >&2
    exit 1
fi
window_geometry
save_window_screenshot "$ARTIFACTS/messreihe-finished.png"
echo "ok: screenshot in $ARTIFACTS/messreihe-finished.png"
wait_until_active
send_keys alt+F4
expect_exit_zero "Alt+F4 in the series window"
