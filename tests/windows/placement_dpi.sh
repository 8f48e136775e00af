#!/bin/bash
# The programs' windows under Wine at a given screen density (96 or 144 dpi,
# Wine's LogPixels), on a 1920 x 1080 screen with a window manager: each
# whole window, the borders Wine draws included, inside the screen; every
# window but the main program's, which keeps a place of its own, in its
# middle, not in a corner. Saves each window as a picture.
# Usage: placement_dpi.sh DPI ARTIFACT_DIR MAIN.exe TITLE [PROGRAM.exe TITLE]...
set -u
DPI="$1"
ARTIFACTS="$2"
shift 2
TESTS=$(dirname "$0")
. "$TESTS/../support/desktop_session.sh"
. "$TESTS/../failures.sh"
WINE="$TESTS/wine_run.sh"
mkdir -p "$ARTIFACTS"
start_desktop
"$WINE" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$DPI" /f >/dev/null
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DPI" /f >/dev/null

# One program: EXE TITLE CENTRED (yes or no).
check_program() {
    local exe="$1" centred="$3" name
    name=${exe##*\\}
    name=${name%.exe}
    WINDOW_TITLE="$2"
    PROGRAM="$WORK/$name"
    printf '#!/bin/sh\nexec "%s" "%s"\n' "$WINE" "$exe" >"$PROGRAM"
    chmod +x "$PROGRAM"
    start_program || { fail "$name did not open its window at $DPI dpi"; return; }
    window_geometry
    echo "$name at $DPI dpi: ${FRAME_W}x${FRAME_H} at ${FRAME_X},${FRAME_Y}"
    frame_on_screen "$name at $DPI dpi" || failures=$((failures + 1))
    if [ "$centred" = yes ]; then
        local dx=$((FRAME_X + FRAME_W / 2 - SCREEN_WIDTH / 2)) dy=$((FRAME_Y + FRAME_H / 2 - SCREEN_HEIGHT / 2))
        [ "${dx#-}" -le 40 ] && [ "${dy#-}" -le 40 ] ||
            fail "$name at $DPI dpi stands ${dx},${dy} pixels off the middle of the screen"
    fi
    save_window_screenshot "$ARTIFACTS/$name-$DPI-dpi.png"
    stop_program
}

centred=no
while [ $# -ge 2 ]; do
    check_program "$("$WINE" winepath -w "$1" | tr -d '\r')" "$2" "$centred"
    centred=yes
    shift 2
done
[ "$failures" -eq 0 ] && echo "ok: at $DPI dpi every window lies on the screen, all but the main window in its middle"
[ "$failures" -eq 0 ]
