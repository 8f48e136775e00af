#!/bin/sh
# Benchmarks of the site against the native build, in one run: each
# program's load to first paint in headless Chromium, and the presence test
# at 999,999 and the default series in a page against natively. Builds what
# is missing of the site with scripts/build-web.sh.
set -eu
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target presence_timing series_timing
for built in build/web/site/index.html build/web/bench/presence_timing.wasm build/web/bench/series_timing.wasm; do
    if [ ! -f "$built" ]; then
        sh scripts/build-web.sh
        break
    fi
done
/usr/bin/python3 bench/web_bench.py build/web/site build/web build/default
