#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ChartSummary.h"
#include "SpokenStatus.h"
#include "StatusTexts.h"

namespace {

constexpr std::size_t kLinear = AlgorithmIndex(SearchAlgorithm::Linear);

struct RunningCase {
    const char* name;
    SeriesProgress progress;
    double seconds;
    const char* text;
};

void PrintTo(const RunningCase& c, std::ostream* out) { *out << c.name; }

class RunningTexts : public testing::TestWithParam<RunningCase> {};

TEST_P(RunningTexts, GiveTheStepAndTheRemainingTime) {
    EXPECT_EQ(RunningText(GetParam().progress, GetParam().seconds).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, RunningTexts,
    testing::Values(
        // A quarter of the work in 10 s leaves three quarters: about 30 s.
        RunningCase{"quarter_after_ten_seconds",
                    {3, 25, 0.25},
                    10,
                    "Schritt 3 von 25 gemessen, noch etwa 30,0 s"},
        RunningCase{"nothing_done_yet", {0, 25, 0}, 0.5, "Schritt 0 von 25 gemessen"},
        RunningCase{"before_the_first_report", {0, 0, 0}, 0, "Die Messung beginnt …"}),
    [](const auto& info) { return std::string(info.param.name); });

SeriesTable TableOf(int rows, std::int32_t stepCount, bool stopped) {
    SeriesTable table;
    table.rows.resize(static_cast<std::size_t>(rows));
    table.stepCount = stepCount;
    table.stopped = stopped;
    return table;
}

TEST(EndTexts, CountStepsInTheSingularAndThePlural) {
    EXPECT_EQ(FinishedText(TableOf(1, 1, false), 1, 0.04).toStdString(),
              "Fertig: 1 Schritt in 0,0 s gemessen.");
    EXPECT_EQ(FinishedText(TableOf(25, 25, false), 25, 1.25).toStdString(),
              "Fertig: 25 Schritte in 1,2 s gemessen.");
    EXPECT_EQ(StoppedText(TableOf(0, 1, true)).toStdString(),
              "Abgebrochen: 0 von 1 Schritt gemessen.");
    EXPECT_EQ(StoppedText(TableOf(4, 25, true)).toStdString(),
              "Abgebrochen: 4 von 25 Schritten gemessen.");
}

// Steps that rounding makes equal are measured once; the end says so.
TEST(EndTexts, SayWhenMergedStepsGaveFewerRowsThanAsked) {
    EXPECT_EQ(FinishedText(TableOf(5, 5, false), 20, 0.1).toStdString(),
              "Fertig: 5 Schritte in 0,1 s gemessen. Verlangt waren 20; Schritte, die gerundet "
              "dieselbe Dimension haben, werden nur einmal gemessen.");
}

TEST(TimingTexts, NameTheClocksCostAndResolution) {
    SeriesTable table;
    table.clockOverheadNanoseconds = 30;
    table.clockResolutionNanoseconds = 100;
    EXPECT_EQ(TimingText(table).toStdString(),
              "Messaufwand je Messung: 0,030 µs, abgezogen; Auflösung der Uhr: 0,100 µs.\n"
              "ns je Vergleich (Steigung des schlechtesten Falls): –");
}

// The worst case's median at N = 1000 and 2000 in microseconds.
SeriesTable WithWorstCase(double atThousand, double atTwoThousand) {
    SeriesTable table = TableOf(2, 2, false);
    table.rows[0].dimension = 1000;
    table.rows[1].dimension = 2000;
    const std::size_t worst = CaseIndex(SearchCase::Worst);
    table.rows[0].figures[kLinear][worst].medianMicroseconds = atThousand;
    table.rows[1].figures[kLinear][worst].medianMicroseconds = atTwoThousand;
    return table;
}

TEST(SpokenEnd, TellsTheStepsTheTimeAndTheTimePerComparisonInWords) {
    EXPECT_EQ(FinishedSpoken(WithWorstCase(0.5, 0.82), 2, 1.24).toStdString(),
              "Fertig. 2 Schritte in 1,2 Sekunden gemessen. Je Vergleich 0,320 Nanosekunden, "
              "die Steigung des schlechtesten Falls.");
    EXPECT_EQ(FinishedSpoken(TableOf(1, 1, false), 3, 0.04).toStdString(),
              "Fertig. 1 Schritt in 0,0 Sekunden gemessen. Verlangt waren 3. Schritte, die "
              "gerundet dieselbe Dimension haben, werden nur einmal gemessen. Eine Zeit je "
              "Vergleich gibt es erst mit zwei Schritten des schlechtesten Falls ab der "
              "Dimension 1000.");
    EXPECT_EQ(StoppedSpoken(TableOf(4, 25, true)).toStdString(),
              "Abgebrochen. 4 von 25 Schritten gemessen.");
    EXPECT_EQ(SavedSpoken("/tmp/reihe/messreihe.csv").toStdString(),
              "Gespeichert als messreihe.csv, daneben die Arbeitsmappe und die Diagramme als PNG "
              "und SVG.");
}

// The worst case grows with N, the best stays at 1: the summary says so in
// words, worst first, for the cases measured.
TEST(ChartSummaries, SayHowEachMeasuredCaseGrows) {
    SeriesTable table = WithWorstCase(0.5, 0.78);
    table.cases[CaseIndex(SearchCase::Average)] = false;
    const std::size_t worst = CaseIndex(SearchCase::Worst);
    const std::size_t best = CaseIndex(SearchCase::Best);
    table.rows[0].figures[kLinear][worst].meanComparisons = 1000;
    table.rows[1].figures[kLinear][worst].meanComparisons = 2000;
    table.rows[0].figures[kLinear][best].meanComparisons = 1;
    table.rows[1].figures[kLinear][best].meanComparisons = 1;
    table.rows[0].figures[kLinear][best].medianMicroseconds = 0.02;
    table.rows[1].figures[kLinear][best].medianMicroseconds = 0.02;
    EXPECT_EQ(ComparisonsSummary(table).toStdString(),
              "Schlechtester Fall von 1000 bis 2000 Vergleiche, wächst wie N. Bester Fall immer 1 "
              "Vergleich.");
    EXPECT_EQ(TimesSummary(table).toStdString(),
              "Schlechtester Fall von 0,500 bis 0,780 Mikrosekunden je Suche, wächst langsamer "
              "als N. Bester Fall immer 0,020 Mikrosekunden je Suche.");
    table.rows[1].figures[kLinear][best].medianMicroseconds = 0.025;
    EXPECT_TRUE(TimesSummary(table).endsWith(
        "Bester Fall von 0,020 bis 0,025 Mikrosekunden je Suche, bleibt etwa gleich."))
        << TimesSummary(table).toStdString();
    EXPECT_EQ(ComparisonsSummary(TableOf(0, 0, false)).toStdString(), "Noch nichts gemessen.");
}

// Beside the binary search each sentence names its search, the linear one's
// first; the binary search's worst case grows more slowly than N.
TEST(ChartSummaries, NameTheSearchOfEachSentenceBesideTheBinarySearch) {
    SeriesTable table = WithWorstCase(0.5, 0.78);
    table.algorithms = {true, true};
    table.cases = {false, false, true};
    const std::size_t worst = CaseIndex(SearchCase::Worst);
    const std::size_t binary = AlgorithmIndex(SearchAlgorithm::Binary);
    table.rows[0].figures[kLinear][worst].meanComparisons = 1000;
    table.rows[1].figures[kLinear][worst].meanComparisons = 2000;
    table.rows[0].figures[binary][worst].meanComparisons = 10;
    table.rows[1].figures[binary][worst].meanComparisons = 11;
    EXPECT_EQ(ComparisonsSummary(table).toStdString(),
              "Lineare Suche, schlechtester Fall von 1000 bis 2000 Vergleiche, wächst wie N. "
              "Binäre Suche, schlechtester Fall von 10 bis 11 Vergleiche, bleibt etwa gleich.");
    EXPECT_EQ(SlopeName(table),
              "ns je Vergleich der linearen Suche (Steigung ihres schlechtesten "
              "Falls)");
    table.algorithms = {true, false};
    EXPECT_EQ(SlopeName(table), "ns je Vergleich (Steigung des schlechtesten Falls)");
}

}  // namespace
