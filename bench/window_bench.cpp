#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QListWidget>
#include <cstdint>
#include <fstream>

#include "TListBox.h"
#include "Unit1.h"
#include "fills.h"
#include "iteration_clock.h"
#include "random_source.h"
#include "test_array.h"

namespace {

// The largest fill: a million lines.
constexpr std::int64_t kLargestDimension = 999'999;
constexpr int kListWidth = 89;
constexpr int kListHeight = 481;

// Seconds per iteration of the baselines, for the ratios of the list's case.
double bareFillSeconds = 0;
double listWidgetFillSeconds = 0;

void PrepareFill(const benchmark::State& state) {
    Dimension = static_cast<std::int32_t>(state.range(0));
    RandomSeed = 20'240'601u;
}

// Resident memory, after handing freed heap back to the system so that what
// earlier cases left behind does not hide growth.
double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// A listing that keeps nothing but the number of its lines.
struct CountingListing {
    void Append(std::int32_t) { ++lines; }
    std::int64_t lines = 0;
};

// One QListWidget item per line, the way a plain list takes a fill.
struct ListWidgetListing {
    void Append(std::int32_t value) { list.addItem(QString::number(value)); }
    QListWidget& list;
};

// Fill ratios against the baselines measured earlier in the same run.
void ReportRatios(benchmark::State& state, double seconds) {
    if (bareFillSeconds > 0) {
        state.counters["ratio_to_BareFill"] = seconds / bareFillSeconds;
    }
    if (listWidgetFillSeconds > 0) {
        state.counters["speedup_over_ListWidgetFill"] = listWidgetFillSeconds / seconds;
    }
}

void BareFill(benchmark::State& state) {
    PrepareFill(state);
    CountingListing listing;
    const IterationClock clock;
    for (auto _ : state) {
        RandomFill(listing);
        benchmark::DoNotOptimize(listing.lines);
    }
    bareFillSeconds = clock.SecondsPerIteration(state);
}

void ListWidgetFill(benchmark::State& state) {
    PrepareFill(state);
    QListWidget list;
    list.resize(kListWidth, kListHeight);
    list.show();
    QCoreApplication::processEvents();
    ListWidgetListing listing{list};
    const IterationClock clock;
    for (auto _ : state) {
        list.clear();
        RandomFill(listing);
        QCoreApplication::processEvents();
        list.repaint();
    }
    listWidgetFillSeconds = clock.SecondsPerIteration(state);
}

void ListBoxFill(benchmark::State& state) {
    PrepareFill(state);
    const double residentBefore = ResidentMegabytes();
    TListBox list;
    list.resize(kListWidth, kListHeight);
    list.show();
    QCoreApplication::processEvents();
    const IterationClock clock;
    for (auto _ : state) {
        list.Clear();
        RandomFill(list);
        QCoreApplication::processEvents();
        list.repaint();
    }
    const double seconds = clock.SecondsPerIteration(state);
    state.counters["rss_growth_MB"] = ResidentMegabytes() - residentBefore;
    ReportRatios(state, seconds);
}

// The main window at the given dimension, shown and painted, idle.
void ShowAtDimension(TForm1& form, int dimension) {
    form.show();
    form.ScrollBar2->setPosition(dimension);
    QCoreApplication::processEvents();
    form.repaint();
}

// A click on "Zufallszahlen" until the handler has returned and the window
// has painted the list.
void FillCommand(benchmark::State& state) {
    TForm1 form;
    ShowAtDimension(form, static_cast<int>(state.range(0)));
    const double residentIdle = ResidentMegabytes();
    const IterationClock clock;
    for (auto _ : state) {
        form.Button1->click();
        QCoreApplication::processEvents();
    }
    const double seconds = clock.SecondsPerIteration(state);
    state.counters["rss_growth_MB"] = ResidentMegabytes() - residentIdle;
    ReportRatios(state, seconds);
}

// One change of dimension: its cost must not depend on the dimension.
void DimensionChange(benchmark::State& state) {
    TForm1 form;
    ShowAtDimension(form, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.ScrollBar2Change(form.ScrollBar2);
    }
}

}  // namespace

// The baselines run first, so that the list's case can give its ratios.
BENCHMARK(BareFill)->Arg(kLargestDimension)->Unit(benchmark::kMillisecond);
BENCHMARK(ListWidgetFill)->Arg(kLargestDimension)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ListBoxFill)->Arg(kLargestDimension)->Unit(benchmark::kMillisecond);
BENCHMARK(FillCommand)->Arg(kLargestDimension)->Unit(benchmark::kMillisecond);
BENCHMARK(DimensionChange)->Arg(kLargestDimension)->Arg(10)->Unit(benchmark::kMicrosecond);
