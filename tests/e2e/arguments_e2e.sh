#!/bin/bash
# Starts the real program twice under a virtual display with a window
# manager: once plainly, once with options that Qt would take from the command
# line (another window title, a mirrored layout, another style, a style sheet
# that paints everything red). The program ignores every argument: the second
# window must carry the program's own title and look pixel for pixel like the
# first, and both must end with exit code 0.
# Usage: arguments_e2e.sh PROGRAM
set -eu
PROGRAM="$1"
. "$(dirname "$0")/../support/desktop_session.sh"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
. "$(dirname "$0")/../failures.sh"

echo '* { background: red; color: red; }' >"$WORK/red.qss"

# Starts the program with the arguments after the picture's name, saves the
# framed window and closes it.
run_and_save() {
    local picture="$1"
    shift
    start_program "$@" || return 1
    window_geometry
    save_window_screenshot "$picture"
    echo "$PROGRAM $*: frame ${FRAME_W}x${FRAME_H} at ${FRAME_X},${FRAME_Y}"
    send_keys alt+F4
    expect_exit_zero "Alt+F4 on $PROGRAM $*" || failures=$((failures + 1))
}

start_desktop
run_and_save "$WORK/plain.png"
run_and_save "$WORK/with-arguments.png" -qwindowtitle Fremd -reverse -style Windows \
    -stylesheet "$WORK/red.qss" extra || fail "with arguments, no window titled '$WINDOW_TITLE'"

differing=$(compare -metric AE "$WORK/plain.png" "$WORK/with-arguments.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the window started with arguments differs in $differing pixels"
[ "$failures" -ne 0 ] || echo "ok: the arguments changed nothing"
[ "$failures" -eq 0 ]
