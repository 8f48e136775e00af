#!/bin/bash
# Starts the real program with its accessibility bridge switched on, under a
# private session bus with an accessibility bus, a virtual display and a
# window manager; accessibility_e2e.py then drives it through the
# accessibility tree and closes it, and the program must end with exit code 0.
# Usage: accessibility_e2e.sh PROGRAM
set -eu
if [ "${1:-}" != "--in-session" ]; then
    exec dbus-run-session -- "$0" --in-session "$@"
fi
shift
PROGRAM="$1"
HERE=$(dirname "$0")
WORK=$(mktemp -d)
. "$HERE/desktop_session.sh"
# A runtime folder of its own: the accessibility bus puts its socket there,
# or in the home folder shared with every other session of the same user.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
BUS_PID=$!
PROGRAM_PID=
trap 'kill "$PROGRAM_PID" 2>/dev/null || true; stop_desktop; kill "$BUS_PID" 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_desktop
start_program
echo "program started, window $WINDOW_ID"

# Runs accessibility_e2e.py with the given options against the started
# program, which it closes.
drive_program() {
    if ! /usr/bin/python3 "$HERE/accessibility_e2e.py" "$@"; then
        echo "--- program output" >&2
        cat "$WORK/program.log" >&2
        exit 1
    fi
    expect_exit_zero "the close button's \"Press\" action"
}

drive_program

# The greyed text once more with everything drawn twice as large.
export QT_SCALE_FACTOR=2
start_program
echo "program started at scale factor 2, window $WINDOW_ID"
drive_program --greyed-text-at-scale "$QT_SCALE_FACTOR"
