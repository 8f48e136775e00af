#!/bin/bash
# Regenerates docs/screenshot.png: the window right after start, under a
# virtual display with a window manager.
set -eu
cd "$(dirname "$0")/.."
. scripts/program_to_shoot.sh
program_to_shoot Suchen
. tests/support/desktop_session.sh
export QT_QPA_PLATFORM=xcb
start_desktop
start_program
window_geometry
mkdir -p docs
save_window_screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
