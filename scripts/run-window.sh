#!/bin/sh
# Sets up what is missing, builds the program alone (no tests, no
# benchmarks) and opens its window.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset default
cmake --build --preset default --target Suchen
exec ./build/default/app/Suchen
