#!/bin/sh
# Builds the optimised tree and runs the benchmarks.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset default
cmake --build --preset default
./build/default/bench/workbench_bench
QT_QPA_PLATFORM=offscreen ./build/default/bench/window_bench
