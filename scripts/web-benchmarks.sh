#!/bin/sh
# Benchmarks of the site against the native build, in one run: each
# program's load to first paint in headless Chromium, and the presence test
# at 999,999 in a page against natively. Needs scripts/build-web.sh first.
set -eu
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target presence_timing
[ -f build/web/site/index.html ] || sh scripts/build-web.sh
/usr/bin/python3 bench/web_bench.py build/web/site build/web build/default
