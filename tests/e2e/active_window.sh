# Waits, for at most ten seconds, until the window manager reports the window
# WINDOW_ID active (_NET_ACTIVE_WINDOW on the root window), so that keys sent
# afterwards reach it; fails with a message naming WINDOW_TITLE otherwise.
# Sourced, not run, after desktop_session.sh. Needs xprop.
wait_until_active() {
    for _ in $(seq 100); do
        active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$active" ] && [ $((active)) -eq "$WINDOW_ID" ] && return 0
        sleep 0.1
    done
    echo "FAIL: the window manager never reported the window '$WINDOW_TITLE' active" >&2
    return 1
}
