#!/bin/sh
# Builds the optimised tree and runs the benchmarks. Repetitions in random
# order keep the ratios fair on a busy machine.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset default
cmake --build --preset default
REPEAT="--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true"
./build/default/bench/workbench_bench $REPEAT
./build/default/bench/parse_integer_bench $REPEAT
QT_QPA_PLATFORM=offscreen ./build/default/bench/window_bench
QT_QPA_PLATFORM=offscreen ./build/default/bench/list_accessibility_bench
./build/default/bench/series_bench $REPEAT
QT_QPA_PLATFORM=offscreen ./build/default/bench/series_window_bench
QT_QPA_PLATFORM=offscreen ./build/default/bench/steps_window_bench
