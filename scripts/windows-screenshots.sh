#!/bin/bash
# Takes a screenshot of each Windows program under Wine after the Windows
# build (sh scripts/build-windows.sh): the main window after a random fill and
# a test, and Messreihe after its default series, each framed as Windows
# frames it. Needs a booted Wine prefix in WINEPREFIX, as scripts/test-windows.sh
# makes one; writes suchen-wine.png and messreihe-wine.png into the folder given.
# Usage: windows-screenshots.sh FOLDER
set -eu
OUT=$(realpath "$1")
cd "$(dirname "$0")/.."
. tests/support/desktop_session.sh
INVISIBLE_BORDER=4
start_desktop
BIN=build/windows/bin

PROGRAM="$WORK/suchen"
printf '#!/bin/sh\nexec tests/windows/wine_run.sh %s/Suchen.exe\n' "$BIN" >"$PROGRAM"
chmod +x "$PROGRAM"
start_program
send_keys Return
sleep 0.5
send_keys Tab Tab Tab Tab Tab Tab Return
sleep 1
window_geometry
save_window_screenshot "$OUT/suchen-wine.png"
send_keys alt+F4
expect_exit_zero "Alt+F4"

WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
printf '#!/bin/sh\nexec tests/windows/wine_run.sh %s/Messreihe.exe\n' "$BIN" >"$PROGRAM"
start_program
send_keys alt+m
sleep 8
window_geometry
save_window_screenshot "$OUT/messreihe-wine.png"
send_keys alt+F4
# The results are not saved: "Verwerfen" in the question closes.
send_keys_to_box alt+v
expect_exit_zero "Alt+F4 and Verwerfen on Messreihe"
