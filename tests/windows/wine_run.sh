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
# The end-to-end scripts ask Qt for the X platform; under Wine the Windows
# platform draws on X itself.
if [ "${QT_QPA_PLATFORM:-}" = xcb ]; then unset QT_QPA_PLATFORM; fi
exec /usr/lib/wine/wine64 "$@"
