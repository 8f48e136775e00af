# Shared by the end-to-end scripts: a virtual X display with a small window
# manager, and helpers to start the program and find its window.
# Sourced, not run. Needs Xvfb, openbox, xdotool, wmctrl and ImageMagick.

WINDOW_TITLE="Suchen auf Vorhandensein"
SCREEN_WIDTH=1920
SCREEN_HEIGHT=1080

start_desktop() {
    # A session bus of its own, unless the caller runs one, so that the
    # program never has to start one itself.
    DBUS_PID=""
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$WORK/dbus.pid")
        export DBUS_SESSION_BUS_ADDRESS
        DBUS_PID=$(cat "$WORK/dbus.pid")
    fi
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp 3>"$WORK/display" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    DISPLAY=":$(cat "$WORK/display")"
    export DISPLAY
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the window manager did not start" >&2
    return 1
}

stop_desktop() {
    kill ${WM_PID:-} ${XVFB_PID:-} 2>/dev/null || true
    wait ${WM_PID:-} ${XVFB_PID:-} 2>/dev/null || true
    [ -z "${DBUS_PID:-}" ] || kill "$DBUS_PID" 2>/dev/null || true
}

# Starts the program and waits until its window is mapped and active.
start_program() {
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    WINDOW_ID=$(timeout 20 xdotool search --sync --onlyvisible --name "^${WINDOW_TITLE}\$" | head -n 1)
    if [ -z "$WINDOW_ID" ]; then
        echo "no window titled '$WINDOW_TITLE' appeared" >&2
        return 1
    fi
    sleep 0.5
    WINDOW_ID=$(xdotool search --onlyvisible --name "^${WINDOW_TITLE}\$" | head -n 1)
    xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
}

# Types keys into the program's window as a user would, so that the window
# manager sees them too.
send_keys() {
    xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
    xdotool key --delay 50 "$@" 2>/dev/null || true
}

# Waits up to five seconds until a region shows at least 20 pixels of a colour.
wait_for_pixels() {
    for _ in $(seq 50); do
        [ "$(count_pixels "$1" "$2")" -ge 20 ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the program to end and fails unless it ended with exit code 0.
expect_exit_zero() {
    how="$1"
    for _ in $(seq 100); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$PROGRAM_PID" 2>/dev/null; then
        echo "FAIL: $how did not end the program" >&2
        kill "$PROGRAM_PID"
        return 1
    fi
    code=0
    wait "$PROGRAM_PID" || code=$?
    if [ "$code" -ne 0 ]; then
        echo "FAIL: $how ended the program with exit code $code" >&2
        return 1
    fi
    echo "ok: $how ends the program with exit code 0"
}

# The window on the screen: its client area (CLIENT_X, CLIENT_Y, CLIENT_W,
# CLIENT_H) and its frame around it (FRAME_X, FRAME_Y, FRAME_W, FRAME_H).
window_geometry() {
    info=$(xwininfo -id "$WINDOW_ID")
    CLIENT_X=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
    CLIENT_Y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
    CLIENT_W=$(echo "$info" | awk '/^ *Width:/ {print $2}')
    CLIENT_H=$(echo "$info" | awk '/^ *Height:/ {print $2}')
    extents=$(xprop -id "$WINDOW_ID" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
    FRAME_X=$((CLIENT_X - frame_left))
    FRAME_Y=$((CLIENT_Y - frame_top))
    FRAME_W=$((frame_left + CLIENT_W + frame_right))
    FRAME_H=$((frame_top + CLIENT_H + frame_bottom))
}

# Saves the framed window, as window_geometry last found it, as a picture.
save_window_screenshot() {
    import -window root -crop "${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}" +repage "$1"
}

# Counts the pixels of one colour (e.g. "#008000") in a region of the screen.
count_pixels() {
    region="$1"
    colour="$2"
    import -window root -crop "$region" +repage -depth 8 txt:- 2>/dev/null | grep -ciF "$colour" || true
}
