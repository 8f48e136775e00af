#!/bin/bash
# Regenerates docs/screenshot.png: the window right after start, under a
# virtual display with a window manager.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset default
cmake --build --preset default --target Suchen
PROGRAM=$PWD/build/default/app/Suchen
. tests/e2e/desktop_session.sh
export QT_QPA_PLATFORM=xcb
start_desktop
start_program
window_geometry
mkdir -p docs
save_window_screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
