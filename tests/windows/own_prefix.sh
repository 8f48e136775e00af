#!/bin/sh
# Runs a command in a Wine prefix of its own, a copy of the test run's
# (WINEPREFIX), so that its programs meet no Wine process of another test and
# another display; ends the copy's Wine processes and removes it afterwards.
# With WINE_FONTS set, the font files in that folder go into the copy's
# C:\windows\Fonts, as on a Windows that has them.
# Usage: own_prefix.sh COMMAND [ARGUMENT...]
set -u
: "${WINEPREFIX:?is not set: run the Windows tests through scripts/test-windows.sh}"
copy=$(mktemp -d)
end_wine() {
    WINEPREFIX="$copy/prefix" wineserver -k 2>/dev/null
    WINEPREFIX="$copy/prefix" timeout 20 wineserver -w 2>/dev/null
    rm -rf "$copy"
}
trap end_wine EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
cp -a "$WINEPREFIX" "$copy/prefix"
if [ -n "${WINE_FONTS:-}" ]; then
    ls "$WINE_FONTS"/*.ttf >/dev/null 2>&1 || { echo "FAIL: no font files in $WINE_FONTS" >&2; exit 1; }
    cp "$WINE_FONTS"/* "$copy/prefix/drive_c/windows/Fonts/"
fi
WINEPREFIX="$copy/prefix" "$@"
