#!/bin/bash
# Runs the tests of the Windows build (sh scripts/build-windows.sh first) under
# Wine: ctest's windows preset runs every plain and window test, one after the
# other, each .exe through the cross-compiling emulator, and then the programs
# as a user starts them and the MSI. All of it on a virtual display with a
# window manager, in a Wine prefix of this run's own, which is removed with
# every Wine process at the end. The CSV comparison needs the default build
# (sh scripts/run-tests.sh).
# Usage: test-windows.sh [CTEST OPTION...]
set -eu
cd "$(dirname "$0")/.."
. tests/support/desktop_session.sh

export WINEPREFIX="$WORK/wine"
end_wine() {
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
    end_session
}
trap end_wine EXIT

start_desktop
echo "Making a Wine prefix for the run"
WINE=tests/windows/wine_run.sh
timeout 120 "$WINE" wineboot -i
# Wine draws the Windows frame itself, as Windows does, instead of leaving the
# frame to the X window manager: the framed window is then Wine's window.
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
timeout 60 wineserver -w
started=$SECONDS
ctest --preset windows "$@"
echo "Windows tests under Wine: $((SECONDS - started)) s"
