// The series window while a series runs, on Qt's offscreen platform: the
// longest gap between two handled events of the interface thread (a timer
// that asks to run every millisecond, and stamps each run), beside the same
// gap while the window is idle in the same run; and how long "Abbrechen"
// takes until the window shows the stopped series. The series runs in
// slices on the same event loop as the window.
// Runs as: QT_QPA_PLATFORM=offscreen ./series_window_bench

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <vector>

#include "SeriesWindow.h"
#include "SeriesWorker.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Stamps every run of a one-millisecond timer and keeps the longest gap.
class GapRecorder {
public:
    GapRecorder() : last_(Clock::now()) {
        timer_.setInterval(1);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = Clock::now();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        timer_.start();
    }

    double LongestMilliseconds() const { return Milliseconds(longest_); }

private:
    QTimer timer_;
    Clock::time_point last_;
    Clock::duration longest_{};
};

QPushButton* Button(SeriesWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

// As long as the tests wait for a series to end.
constexpr int kPatienceMilliseconds = 30'000;

// Runs the event loop until the window reports the end of its series, for
// kPatienceMilliseconds at most; false when the series did not end in time.
bool WaitForEnd(SeriesWindow& window) {
    QEventLoop loop;
    bool ended = false;
    QObject::connect(&window, &SeriesWindow::seriesEnded, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(kPatienceMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return ended;
}

SeriesSettings DefaultSeries() {
    SeriesSettings settings;
    settings.seed = 20'261'222;
    return settings;
}

// The idle window for as long as a default series takes, to show what the
// timer's own gaps are.
void IdleWindowGap(benchmark::State& state) {
    SeriesWindow window(DefaultSeries());
    window.show();
    QCoreApplication::processEvents();
    double longest = 0;
    for (auto _ : state) {
        GapRecorder gaps;
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        longest = std::max(longest, gaps.LongestMilliseconds());
    }
    state.counters["longest_gap_ms"] = longest;
}

// The default series from "Messen" until the window shows its end: the
// longest gap of each run, the longest of them, their median and the
// shortest.
void DefaultSeriesInWindow(benchmark::State& state) {
    SeriesWindow window(DefaultSeries());
    window.show();
    QCoreApplication::processEvents();
    std::vector<double> longest;
    for (auto _ : state) {
        GapRecorder gaps;
        Button(window, "measure")->click();
        if (!WaitForEnd(window)) {
            state.SkipWithError("the series did not end in time");
            return;
        }
        longest.push_back(gaps.LongestMilliseconds());
    }
    std::sort(longest.begin(), longest.end());
    state.counters["longest_gap_ms"] = longest.back();
    state.counters["median_gap_ms"] = longest[longest.size() / 2];
    state.counters["shortest_gap_ms"] = longest.front();
}

// A long series stopped after its first step: from the click on "Abbrechen"
// to the window showing the stopped series.
void CancelLatency(benchmark::State& state) {
    SeriesSettings settings = DefaultSeries();
    settings.steps = 200;
    settings.repetitions = 1000;
    SeriesWindow window(settings);
    window.show();
    QCoreApplication::processEvents();
    double slowest = 0;
    for (auto _ : state) {
        QEventLoop firstStep;
        const auto connection = QObject::connect(window.Worker(), &SeriesWorker::stepMeasured,
                                                 &firstStep, &QEventLoop::quit);
        QTimer::singleShot(kPatienceMilliseconds, &firstStep, &QEventLoop::quit);
        Button(window, "measure")->click();
        firstStep.exec();
        QObject::disconnect(connection);
        const auto start = Clock::now();
        Button(window, "cancel")->click();
        if (!WaitForEnd(window)) {
            state.SkipWithError("the series did not stop in time");
            return;
        }
        slowest = std::max(slowest, Milliseconds(Clock::now() - start));
    }
    state.counters["slowest_cancel_ms"] = slowest;
}

}  // namespace

BENCHMARK(IdleWindowGap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DefaultSeriesInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CancelLatency)->Unit(benchmark::kMillisecond)->Iterations(5);
