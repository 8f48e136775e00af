#!/bin/bash
# Tests the site of scripts/build-web.sh in real browser engines, Chromium,
# WebKitGTK and Firefox ESR, each program against the Linux program of the
# default build, with what the pages show read back from their pixels.
set -eu
cd "$(dirname "$0")/.."

sh scripts/install-packages.sh chromium webkit2gtk-driver firefox-esr tesseract-ocr-deu python3-websocket python3-pil \
    xvfb xauth xdotool imagemagick
# The Linux programs whose answers the pages must equal.
cmake --preset default >/dev/null
cmake --build --preset default --target all_programs
[ -f build/web/site/index.html ] || sh scripts/build-web.sh
ctest --preset web
