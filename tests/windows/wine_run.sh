#!/bin/sh
# Runs a Windows program under Wine's 64-bit loader, as the cross build's
# emulator: in the Wine prefix of the test run (WINEPREFIX), on its X display
# (DISPLAY) where it opens windows, with Wine's own messages off. Ends with the
# program's exit code.
# scripts/test-windows.sh makes the prefix and the display.
set -eu
: "${WINEPREFIX:?is not set: run the Windows tests through scripts/test-windows.sh}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer asks for a download, and no Start-menu entry
# of an installed MSI reaches the desktop menus of the machine.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
# Wine keeps every variable that begins with QT_ out of a Windows program's
# environment, so the platform the tests ask for (offscreen, with its screen)
# reaches a test program as Qt's -platform option; the programs themselves
# take no Qt options and run on the Windows platform, which draws on X.
program="$1"
shift
case "${QT_QPA_PLATFORM:-}:$(basename "$program")" in
    xcb:* | :*) exec /usr/lib/wine/wine64 "$program" "$@" ;;
    *:test_*.exe) exec /usr/lib/wine/wine64 "$program" -platform "$QT_QPA_PLATFORM" "$@" ;;
    *) exec /usr/lib/wine/wine64 "$program" "$@" ;;
esac
