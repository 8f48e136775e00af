# shellcheck shell=bash
# Shared by the end-to-end scripts: a virtual X display with a small window
# manager and a session bus of their own, an accessibility bus on request,
# helpers to start the program, find its window and type into it, to run the
# session's Python scripts, and the clean-up that ends every process the
# session started.
#
# Sourced, not run, by bash scripts under set -eu. Sourcing makes WORK, a
# private folder, and sets a trap that runs end_session when the script ends,
# by failure or signal too; a script with more to undo sets its own EXIT trap
# and calls end_session last in it.
# Needs Xvfb, openbox, dbus-daemon, xdotool, wmctrl, xprop, xwininfo and
# ImageMagick; the accessibility bus needs at-spi2-core.

# What a caller may set before sourcing: the title of the program's window,
# and the size of the virtual screen.
WINDOW_TITLE=${WINDOW_TITLE:-Suchen auf Vorhandensein}
SCREEN_WIDTH=${SCREEN_WIDTH:-1920}
SCREEN_HEIGHT=${SCREEN_HEIGHT:-1080}
# How long any wait lasts before it fails, in seconds.
PATIENCE=20

WORK=$(mktemp -d)
# Every process of this session inherits the mark, including those that a
# bus starts on demand, so that end_session finds whatever outlives its parent.
export SUCHEN_E2E_SESSION="$WORK"
PROGRAM_PID=""
WINDOW_ID=""
XVFB_PID=""
WM_PID=""
DBUS_PID=""
ACCESSIBILITY_PID=""

trap end_session EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Ends the program, the accessibility bus and the desktop, then anything else
# that carries this session's mark, and removes WORK.
end_session() {
    stop_program
    stop_accessibility_bus
    stop_desktop
    end_leftovers
    remove_work
}

# Never removes the folder while something is still mounted below it.
remove_work() {
    if grep -qF " $WORK/" /proc/mounts; then
        echo "left $WORK in place: something is still mounted below it" >&2
        return 1
    fi
    rm -rf "$WORK"
}

# The folder of this file, whose Python modules (accessibility_tree) the
# session's scripts import.
SUPPORT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Runs a Python script of the session with Debian's Python, which has the
# accessibility modules, and with this folder's modules on its path.
session_python() {
    PYTHONPATH="$SUPPORT_DIR" /usr/bin/python3 "$@"
}

# Runs a check every tenth of a second until it succeeds, for PATIENCE seconds
# at most. A check answers 1 for "not yet"; any other failure means it never
# will, and it says why itself.
wait_until() {
    local what="$1"
    shift
    local deadline=$((SECONDS + PATIENCE))
    local status
    while :; do
        status=0
        "$@" || status=$?
        [ "$status" -ne 0 ] || return 0
        if [ "$status" -ne 1 ]; then
            echo "FAIL: stopped waiting for $what" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAIL: waited $PATIENCE s for $what in vain" >&2
            return 1
        fi
        sleep 0.1
    done
}

# Ends the process whose id the named variable holds, if it still runs: asks
# first and forces it after five seconds. The variable is cleared, so that no
# later clean-up hits a process that has since taken over the id.
end_process() {
    local name="$1"
    local pid="${!name}"
    [ -n "$pid" ] || return 0
    printf -v "$name" '%s' ""
    kill "$pid" 2>/dev/null || true
    ends_within 50 "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Whether the process ends within the given number of tenths of a second.
ends_within() {
    local tenths="$1"
    local pid="$2"
    while kill -0 "$pid" 2>/dev/null; do
        [ "$tenths" -gt 0 ] || return 1
        sleep 0.1
        tenths=$((tenths - 1))
    done
}

# The processes other than this shell that carry the session's mark.
marked_processes() {
    local shell="$BASHPID"
    local environments=(/proc/[0-9]*/environ)
    grep -lzx "SUCHEN_E2E_SESSION=$WORK" "${environments[@]}" 2>/dev/null |
        cut -d/ -f3 | grep -vx -e "$$" -e "$shell" || true
}

# Ends what outlived its parent, such as a service that a bus started, and
# names it, since a clean session leaves nothing behind.
end_leftovers() {
    local leftover
    for leftover in $(marked_processes); do
        echo "note: ending a leftover process: $(tr '\0' ' ' <"/proc/$leftover/cmdline" 2>/dev/null)" >&2
        end_process leftover
    done
}

start_desktop() {
    start_session_bus && start_display && start_window_manager && settle_keyboard
}

# Stops the desktop and forgets its bus, display and runtime folder, so that
# a later start_desktop in the same script starts afresh.
stop_desktop() {
    end_process WM_PID
    end_process XVFB_PID
    end_process DBUS_PID
    unset DBUS_SESSION_BUS_ADDRESS DISPLAY XDG_RUNTIME_DIR
}

# A session bus of its own, so that the program never has to start one and
# no bus of the caller's sees it; and a runtime folder of its own, where the
# sockets of the desktop's services go.
start_session_bus() {
    XDG_RUNTIME_DIR="$WORK/runtime"
    [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$WORK/dbus.pid") ||
        return 1
    # shellcheck disable=SC2034 # ended by name in stop_desktop
    DBUS_PID=$(cat "$WORK/dbus.pid")
    export DBUS_SESSION_BUS_ADDRESS
}

# Without -noreset, Xvfb resets whenever its last client leaves, such as a
# probe before the window manager is up; whoever connects during the reset is
# refused, and the reset drops the X resources.
start_display() {
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp -noreset \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until "the virtual display to start" display_number_written || return 1
    DISPLAY=":$(cat "$WORK/display")"
    export DISPLAY
}

display_number_written() {
    [ -s "$WORK/display" ] && return 0
    kill -0 "$XVFB_PID" 2>/dev/null && return 1
    echo "Xvfb ended: $(cat "$WORK/xvfb.log")" >&2
    return 2
}

start_window_manager() {
    openbox >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until "the window manager to start" window_manager_running
}

window_manager_running() {
    wmctrl -m >/dev/null 2>&1 && return 0
    kill -0 "$WM_PID" 2>/dev/null && return 1
    echo "openbox ended: $(cat "$WORK/openbox.log")" >&2
    return 2
}

# Under load, the first key binding typed on a fresh display, such as Alt+F4,
# was lost now and then while a second one worked: the first key that xdotool
# types makes the server announce a new keyboard mapping, and openbox grabs
# its bindings anew. A Shift typed while no window is up gets that over with.
settle_keyboard() {
    xdotool key shift || {
        echo "FAIL: xdotool could not type on the virtual display" >&2
        return 1
    }
}

# The accessibility bus beside the session bus, as a desktop that serves
# assistive technology runs it. Needs the desktop running.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.log" 2>&1 &
    # shellcheck disable=SC2034 # ended by name in stop_accessibility_bus
    ACCESSIBILITY_PID=$!
    wait_until "the accessibility bus to start" accessibility_bus_running
}

stop_accessibility_bus() {
    end_process ACCESSIBILITY_PID
}

accessibility_bus_running() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# Starts PROGRAM with the arguments given and waits until its window is
# mapped, active and in its final place.
start_program() {
    "$PROGRAM" "$@" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    WINDOW_ID=""
    wait_until "a window titled '$WINDOW_TITLE' of $PROGRAM" program_window_shown || return 1
    wait_until "the window manager to make the program's window active" window_is_active || return 1
    wait_until "the program's window to stay in place" window_settled
}

stop_program() {
    end_process PROGRAM_PID
    WINDOW_ID=""
}

program_running() {
    kill -0 "$PROGRAM_PID" 2>/dev/null && return 0
    echo "the program has ended; its output:" >&2
    cat "$WORK/program.log" >&2
    return 2
}

program_window_shown() {
    program_running || return 2
    WINDOW_ID=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name "^${WINDOW_TITLE}\$" 2>/dev/null |
        head -n 1)
    [ -n "$WINDOW_ID" ]
}

# The window that the window manager reports active, as a decimal id like
# those xdotool gives, or nothing while there is none.
active_window() {
    local reply
    reply=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null) || return 0
    case "${reply##* }" in
        0x*) echo $((${reply##* })) ;;
    esac
}

# The window that holds the keyboard focus, as a decimal id.
focused_window() {
    xdotool getwindowfocus -f 2>/dev/null || true
}

# Whether the program's window is the active one and holds the keyboard focus;
# if not, asks the window manager once more to activate it. Both are needed:
# openbox, just started, can report the window active while the focus stays on
# a window of its own, and a key typed then is lost.
window_is_active() {
    program_running || return 2
    [ "$(active_window)" = "$WINDOW_ID" ] && [ "$(focused_window)" = "$WINDOW_ID" ] && return 0
    xdotool windowactivate "$WINDOW_ID" 2>/dev/null || true
    return 1
}

# Whether the window has kept its place and size for half a second: the
# program may move its window once it is active.
window_settled() {
    local before
    before=$(client_area)
    sleep 0.5
    [ "$(client_area)" = "$before" ]
}

client_area() {
    xwininfo -id "$WINDOW_ID" | grep -E 'Absolute upper-left|^ *(Width|Height):'
}

# Types keys into the program's window as a user would, so that the window
# manager sees them too; a key goes only to the window the window manager
# reports active, since it would be lost otherwise.
send_keys() {
    wait_until "the window manager to make the program's window active before typing $*" window_is_active ||
        return 1
    xdotool key --delay 50 "$@" || {
        echo "FAIL: xdotool could not type $*" >&2
        return 1
    }
}

# Types keys into a window of the program other than its main window, such
# as a message box, once the window manager reports that window active.
send_keys_to_box() {
    wait_until "a window of the program besides its main window to be active before typing $*" \
        box_is_active || return 1
    xdotool key --delay 50 "$@" || {
        echo "FAIL: xdotool could not type $*" >&2
        return 1
    }
}

box_is_active() {
    program_running || return 2
    local active
    active=$(active_window)
    [ -n "$active" ] && [ "$active" != "$WINDOW_ID" ] &&
        xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | grep -qx "$active"
}

# Waits up to five seconds until a region shows at least 20 pixels of a colour.
wait_for_pixels() {
    for _ in $(seq 50); do
        [ "$(count_pixels "$1" "$2")" -ge 20 ] && return 0
        sleep 0.1
    done
    return 1
}

# What the desktop shows, for a failure message.
desktop_state() {
    local manager="the window manager runs"
    kill -0 "$WM_PID" 2>/dev/null || manager="the window manager has ended"
    echo "$manager, window ${WINDOW_ID:-none} is the program's, window $(active_window) is active," \
        "window $(focused_window) has the focus"
}

# Waits for the program to end and fails unless it ended with exit code 0.
expect_exit_zero() {
    local how="$1"
    if ! ends_within 100 "$PROGRAM_PID"; then
        echo "FAIL: $how did not end the program; $(desktop_state)" >&2
        stop_program
        return 1
    fi
    local code=0
    wait "$PROGRAM_PID" || code=$?
    PROGRAM_PID=""
    WINDOW_ID=""
    if [ "$code" -ne 0 ]; then
        echo "FAIL: $how ended the program with exit code $code; its output:" >&2
        cat "$WORK/program.log" >&2
        return 1
    fi
    echo "ok: $how ends the program with exit code 0"
}

# The window on the screen: its client area (CLIENT_X, CLIENT_Y, CLIENT_W,
# CLIENT_H) and its frame around it (FRAME_X, FRAME_Y, FRAME_W, FRAME_H).
window_geometry() {
    local info extents frame_left frame_right frame_top frame_bottom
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
    invisible_border
}

# The resize borders that Windows 10 and later leave invisible beside and
# below the visible frame, INVISIBLE_BORDER pixels wide (unset: none), are
# part of the X window where Wine draws them; the frame is the visible part.
invisible_border() {
    local border="${INVISIBLE_BORDER:-0}"
    FRAME_X=$((FRAME_X + border))
    FRAME_W=$((FRAME_W - 2 * border))
    FRAME_H=$((FRAME_H - border))
}

# Says, for each edge of the screen that the framed window (as
# window_geometry last found it) crosses, which one, prefixed by the label;
# fails when the window is not wholly on the screen.
frame_on_screen() {
    local label="$1" crossed=0
    [ "$FRAME_X" -ge 0 ] && [ "$FRAME_Y" -ge 0 ] ||
        { echo "FAIL: $label: the window starts above or left of the screen" >&2; crossed=1; }
    [ $((FRAME_X + FRAME_W)) -le "$SCREEN_WIDTH" ] ||
        { echo "FAIL: $label: the window reaches past the right edge" >&2; crossed=1; }
    [ $((FRAME_Y + FRAME_H)) -le "$SCREEN_HEIGHT" ] ||
        { echo "FAIL: $label: the window reaches below the screen" >&2; crossed=1; }
    return "$crossed"
}

# Saves the framed window, as window_geometry last found it, as a picture.
save_window_screenshot() {
    import -window root -crop "${FRAME_W}x${FRAME_H}+${FRAME_X}+${FRAME_Y}" +repage "$1"
}

# Counts the pixels of one colour (e.g. "#008000") in a region of the screen.
count_pixels() {
    local region="$1"
    local colour="$2"
    import -window root -crop "$region" +repage -depth 8 txt:- 2>/dev/null | grep -ciF "$colour" || true
}
