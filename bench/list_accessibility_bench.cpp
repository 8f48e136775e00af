// What a screen reader asks of the list as it enters it and moves to its
// ends, at 1,000, 100,000 and 999,999 lines, against asking every line for
// its role, which is what a screen reader does to count the items of a list.
// Runs on Qt's offscreen platform: QT_QPA_PLATFORM=offscreen ./list_accessibility_bench

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <cstdint>
#include <map>

#include "TListBox.h"
#include "iteration_clock.h"

namespace {

constexpr std::int64_t kSmallestList = 1000;

// Seconds per iteration by number of lines, of the baseline and of the
// smallest list entered; each case's last run, the measured one, stays.
std::map<std::int64_t, double> everyRoleSeconds;
double smallestEnteringSeconds = 0;

void Fill(TListBox& list, std::int64_t lines) {
    for (std::int64_t line = 0; line < lines; ++line) {
        list.Append(static_cast<std::int32_t>(line));
    }
}

// The baseline: every line's role, one question per line.
void EveryLineAskedForItsRole(benchmark::State& state) {
    TListBox list;
    Fill(list, state.range(0));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    const IterationClock clock;
    QAccessibleTableInterface* table = accessible->tableInterface();
    for (auto _ : state) {
        int cells = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            cells += table->cellAt(row, 0)->role() == QAccessible::Cell ? 1 : 0;
        }
        benchmark::DoNotOptimize(cells);
    }
    everyRoleSeconds[state.range(0)] = clock.SecondsPerIteration(state);
}

// The table's size, its first line, its last line and the place of a line,
// as a screen reader reads them on entering the list, on End and on Where
// Am I.
void EnteringTheList(benchmark::State& state) {
    TListBox list;
    Fill(list, state.range(0));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    const IterationClock clock;
    for (auto _ : state) {
        QAccessibleTableInterface* table = accessible->tableInterface();
        const int rows = table->rowCount();
        benchmark::DoNotOptimize(table->columnCount());
        benchmark::DoNotOptimize(accessible->text(QAccessible::Name));
        QAccessibleInterface* first = table->cellAt(0, 0);
        benchmark::DoNotOptimize(first->text(QAccessible::Name));
        QAccessibleInterface* last = table->cellAt(rows - 1, 0);
        benchmark::DoNotOptimize(last->text(QAccessible::Name));
        benchmark::DoNotOptimize(last->tableCellInterface()->rowIndex());
        benchmark::DoNotOptimize(accessible->indexOfChild(last));
    }
    const double seconds = clock.SecondsPerIteration(state);
    if (state.range(0) == kSmallestList) {
        smallestEnteringSeconds = seconds;
    }
    state.counters["ratio_to_1000_lines"] = seconds / smallestEnteringSeconds;
    if (everyRoleSeconds.count(state.range(0)) > 0) {
        state.counters["ratio_to_EveryLineAskedForItsRole"] =
            seconds / everyRoleSeconds[state.range(0)];
    }
}

}  // namespace

BENCHMARK(EveryLineAskedForItsRole)
    ->Arg(kSmallestList)
    ->Arg(100'000)
    ->Arg(999'999)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EnteringTheList)
    ->Arg(kSmallestList)
    ->Arg(100'000)
    ->Arg(999'999)
    ->Unit(benchmark::kMicrosecond);
