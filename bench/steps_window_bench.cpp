// One step of the step window at N = 1000 on the ascending fill, on Qt's
// offscreen platform, for each Verfahren (0 the linear search, 1 the binary
// search, 2 both side by side): the time from "Schritt" until the window has
// painted what changed (the cells, the pseudocode, the variables and the
// status line), beside a bare repaint of the array view's visible cells in
// the same run, and their ratio, and the slowest step. A step must be
// painted within one frame of 16 ms.
// Runs as: QT_QPA_PLATFORM=offscreen ./steps_window_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <chrono>

#include "ArrayView.h"
#include "StepsWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Handles the posted events, the paint requests among them, so that the
// window is painted when it returns.
void Paint() { QApplication::processEvents(); }

void StepAtTheLargestDimension(benchmark::State& state) {
    StepsWindow window;
    window.resize(1400, 860);
    window.show();
    window.findChild<QSpinBox*>(QStringLiteral("dimension"))->setValue(1000);
    window.findChild<QComboBox*>(QStringLiteral("fill"))->setCurrentIndex(1);
    window.findChild<QComboBox*>(QStringLiteral("algorithm"))
        ->setCurrentIndex(static_cast<int>(state.range(0)));
    window.findChild<QPushButton*>(QStringLiteral("worst"))->click();
    auto* step = window.findChild<QPushButton*>(QStringLiteral("step"));
    auto* restart = window.findChild<QPushButton*>(QStringLiteral("restart"));
    ArrayView* view = window.Array();
    Paint();
    Clock::duration stepping{};
    Clock::duration repainting{};
    Clock::duration slowest{};
    for (auto _ : state) {
        if (!step->isEnabled()) {
            restart->click();
            Paint();
        }
        const auto start = Clock::now();
        step->click();
        Paint();
        const auto stepped = Clock::now();
        view->update();
        Paint();
        repainting += Clock::now() - stepped;
        stepping += stepped - start;
        slowest = std::max(slowest, stepped - start);
        state.SetIterationTime(std::chrono::duration<double>(stepped - start).count());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["step_ms"] = Milliseconds(stepping) / n;
    state.counters["slowest_step_ms"] = Milliseconds(slowest);
    state.counters["bare_repaint_ms"] = Milliseconds(repainting) / n;
    state.counters["step_per_repaint"] = Milliseconds(stepping) / Milliseconds(repainting);
}

}  // namespace

BENCHMARK(StepAtTheLargestDimension)
    ->ArgName("verfahren")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);
