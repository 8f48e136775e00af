#!/bin/bash
# Starts each program of the package under a virtual display with a window
# manager and reads its window's WM_CLASS once the window manager reports it
# active: the class must be the StartupWMClass of the program's desktop
# entry, by which a desktop groups the window with its launcher. Alt+F4 ends
# each program with exit code 0, and none writes anything to standard error,
# though XDG_RUNTIME_DIR is not set.
# Usage: window_class_e2e.sh PROGRAM DESKTOP_ENTRY TITLE [PROGRAM DESKTOP_ENTRY TITLE ...]
set -eu
. "$(dirname "$0")/../support/desktop_session.sh"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

start_desktop
# The programs start as on a desktop that sets no runtime folder; the
# session's bus has its address already.
unset XDG_RUNTIME_DIR
while [ $# -ge 3 ]; do
    PROGRAM="$1"
    entry="$2"
    WINDOW_TITLE="$3"
    shift 3
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ -n "$wanted" ] || fail "$entry names no StartupWMClass"
    start_program
    # WM_CLASS(STRING) = "instance", "class"
    class=$(xprop -id "$WINDOW_ID" WM_CLASS | sed 's/.*= //; s/.*, //; s/"//g')
    if [ "$class" = "$wanted" ]; then
        echo "ok: '$WINDOW_TITLE' has WM_CLASS '$class', as its desktop entry says"
    else
        fail "'$WINDOW_TITLE' has WM_CLASS '$class', its desktop entry says '$wanted'"
    fi
    send_keys alt+F4
    expect_exit_zero "Alt+F4 in '$WINDOW_TITLE'" || failures=$((failures + 1))
    # A normal start and end says nothing on standard error, in English or
    # otherwise, also where the desktop sets no XDG_RUNTIME_DIR.
    [ ! -s "$WORK/program.log" ] ||
        fail "'$WINDOW_TITLE' wrote at a normal start: $(head -c 300 "$WORK/program.log")"
done
[ "$failures" -eq 0 ]
