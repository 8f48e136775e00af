#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "expected_counts.h"
#include "fill_case.h"
#include "german_number.h"
#include "headless_series.h"
#include "recording_observer.h"
#include "reference_searches.h"
#include "series_run.h"
#include "silent_listing.h"
#include "workbench_fixture.h"

namespace {

constexpr SearchAlgorithm kLinear = SearchAlgorithm::Linear;
constexpr SearchAlgorithm kBinary = SearchAlgorithm::Binary;

SeriesSettings OneStep(std::int32_t n, AlgorithmChoice algorithms, FillKind fill) {
    SeriesSettings settings;
    settings.algorithms = algorithms;
    settings.fill = fill;
    settings.smallest = n;
    settings.largest = n;
    settings.steps = 1;
    settings.repetitions = 40;
    settings.seed = 4711;
    return settings;
}

// The reference's count for each position's value, averaged: the exact
// average as a textbook binary search finds it.
double ReferenceAverage(const std::vector<std::int32_t>& values) {
    std::int64_t sum = 0;
    for (const std::int32_t value : values) sum += ReferenceBinary(values, value).comparisons;
    return static_cast<double>(sum) / static_cast<double>(values.size());
}

class BinarySeriesCounts : public WorkbenchFixture,
                           public testing::WithParamInterface<std::int32_t> {
protected:
    RecordingObserver observer_;
};

// At each N the binary search runs on the ascending fill, whatever fill was
// chosen, and every scan counts what the reference counts for its number;
// the best case takes 1 comparison, the worst ⌊log₂ N⌋ + 1, and the exact
// average is the reference's mean over all positions.
TEST_P(BinarySeriesCounts, EqualTheReferenceCountsAtEachScan) {
    const std::int32_t n = GetParam();
    const SeriesTable table =
        RunSeries(OneStep(n, AlgorithmChoice::Binary, FillKind::Random), observer_);
    ASSERT_EQ(table.rows.size(), 1u);
    ASSERT_EQ(observer_.steps.size(), 1u);
    const std::vector<std::int32_t> values(observer_.steps[0].values.begin(),
                                           observer_.steps[0].values.begin() + n);
    ASSERT_TRUE(std::is_sorted(values.begin(), values.end()))
        << "not measured on an ascending array";
    ASSERT_EQ(observer_.steps[0].scans.size(), 3u * 40);
    for (const ScanRecord& scan : observer_.steps[0].scans) {
        EXPECT_EQ(scan.algorithm, kBinary);
        const ReferenceAnswer reference = ReferenceBinary(values, scan.searched);
        EXPECT_EQ(scan.comparisons, reference.comparisons)
            << CaseName(scan.searchCase) << " searching " << scan.searched;
        EXPECT_EQ(reference.found, scan.searchCase != SearchCase::Worst) << scan.searched;
    }
    const SeriesRow& row = table.rows[0];
    const std::int64_t worst = FloorLog2(n) + 1;
    EXPECT_EQ(row.Of(kBinary, SearchCase::Best).fewestComparisons, 1);
    EXPECT_EQ(row.Of(kBinary, SearchCase::Best).mostComparisons, 1);
    EXPECT_EQ(row.Of(kBinary, SearchCase::Worst).fewestComparisons, worst);
    EXPECT_EQ(row.Of(kBinary, SearchCase::Worst).mostComparisons, worst);
    EXPECT_LE(row.Of(kBinary, SearchCase::Average).mostComparisons, worst);
    EXPECT_DOUBLE_EQ(row.ExactAverage(kBinary), ReferenceAverage(values));
    EXPECT_EQ(row.Of(kLinear, SearchCase::Worst).fewestComparisons, 0) << "the linear search ran";
}

INSTANTIATE_TEST_SUITE_P(Dimensions, BinarySeriesCounts,
                         testing::Values(10, 11, 15, 16, 17, 100, 1000, 1023, 1024, 4097, 65'535,
                                         999'999),
                         [](const auto& info) { return std::to_string(info.param); });

SeriesSettings ShortSeries(const FillCase& c, AlgorithmChoice algorithms) {
    SeriesSettings settings;
    settings.algorithms = algorithms;
    settings.fill = c.fill;
    settings.sameValue = c.sameValue;
    settings.smallest = 10;
    settings.largest = 30'000;
    settings.steps = 5;
    settings.repetitions = 12;
    settings.seed = 20'261'225;
    return settings;
}

void ExpectSameFigures(const SeriesTable& a, const SeriesTable& b, SearchAlgorithm s) {
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        const SeriesRow& x = a.rows[i];
        const SeriesRow& y = b.rows[i];
        EXPECT_EQ(x.ExactAverage(s), y.ExactAverage(s))
            << AlgorithmName(s) << " at " << x.dimension;
        for (const SearchCase c : kAllCases) {
            EXPECT_EQ(x.Of(s, c).fewestComparisons, y.Of(s, c).fewestComparisons)
                << AlgorithmName(s) << ", " << CaseName(c) << " at " << x.dimension;
            EXPECT_EQ(x.Of(s, c).meanComparisons, y.Of(s, c).meanComparisons)
                << AlgorithmName(s) << ", " << CaseName(c) << " at " << x.dimension;
            EXPECT_EQ(x.Of(s, c).mostComparisons, y.Of(s, c).mostComparisons)
                << AlgorithmName(s) << ", " << CaseName(c) << " at " << x.dimension;
        }
    }
}

class BothSearches : public WorkbenchFixture, public testing::WithParamInterface<FillCase> {
protected:
    SeriesTable Run(AlgorithmChoice algorithms) {
        return RunSeries(ShortSeries(GetParam(), algorithms), observer_);
    }

    RecordingObserver observer_;
};

// Measured side by side, each search counts what it counts measured alone:
// neither's fills nor drawn positions depend on the other's.
TEST_P(BothSearches, CountAsEachSearchAlone) {
    const SeriesTable linear = Run(AlgorithmChoice::Linear);
    const SeriesTable binary = Run(AlgorithmChoice::Binary);
    const SeriesTable both = Run(AlgorithmChoice::Both);
    EXPECT_EQ(both.algorithms, (std::array<bool, kAlgorithmCount>{true, true}));
    ExpectSameFigures(both, linear, kLinear);
    ExpectSameFigures(both, binary, kBinary);
}

// Each step scans every case and repetition once for each search, the
// linear search first; the progress rises with every scan to the whole.
TEST_P(BothSearches, ScanEachCaseAndRepetitionOnceForEachSearch) {
    Run(AlgorithmChoice::Both);
    ASSERT_EQ(observer_.steps.size(), 5u);
    for (const auto& step : observer_.steps) {
        ASSERT_EQ(step.scans.size(), 2u * 3 * 12);
        for (std::size_t s = 0; s < step.scans.size(); ++s)
            EXPECT_EQ(step.scans[s].algorithm, s < 3 * 12 ? kLinear : kBinary) << "scan " << s;
        const std::int32_t n = step.row.dimension;
        EXPECT_EQ(step.row.Of(kLinear, SearchCase::Best).mostComparisons, 1);
        EXPECT_EQ(step.row.Of(kBinary, SearchCase::Worst).mostComparisons, FloorLog2(n) + 1);
    }
    for (std::size_t i = 1; i < observer_.progresses.size(); ++i)
        EXPECT_GT(observer_.progresses[i].fractionDone, observer_.progresses[i - 1].fractionDone);
    EXPECT_DOUBLE_EQ(observer_.steps.back().progress.fractionDone, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Fills, BothSearches,
                         testing::Values(FillCase{"random", FillKind::Random, 0},
                                         FillCase{"ascending", FillKind::Ascending, 0},
                                         FillCase{"descending", FillKind::Descending, 0},
                                         FillCase{"same_value", FillKind::SameValue, 7}),
                         [](const auto& info) { return info.param.name; });

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ';');) fields.push_back(field);
    return fields;
}

class HeadlessBoth : public WorkbenchFixture {};

// "Messreihe --csv --verfahren=beide": the binary search's columns hold at
// each step the reference's counts over the workbench's ascending fill drawn
// from the start value, the linear search's those of its presence test.
TEST_F(HeadlessBoth, WritesTheReferenceCountsOfBothSearches) {
    const std::vector<std::string_view> arguments = {
        "--csv",        "--verfahren=beide",  "--von=10",         "--bis=20000",
        "--schritte=4", "--wiederholungen=5", "--startwert=31337"};
    const CommandLine line = ParseCommandLine(arguments);
    ASSERT_EQ(line.mode, LaunchMode::Csv) << line.refusal;
    std::ostringstream out;
    std::ostringstream errors;
    ASSERT_EQ(WriteSeriesCsv(line.settings, out, errors), 0) << errors.str();
    EXPECT_NE(errors.str().find("Aufsteigend"), std::string::npos) << errors.str();
    std::istringstream csv(out.str());
    std::string text;
    std::getline(csv, text);
    ASSERT_EQ(Fields(text).size(), 27u) << text;
    RandomSeed = 31337;
    int steps = 0;
    for (; std::getline(csv, text); ++steps) {
        const std::vector<std::string> fields = Fields(text);
        ASSERT_EQ(fields.size(), 27u) << text;
        const std::int32_t n = std::stoi(fields[0]);
        Dimension = n;
        SilentListing listing;
        AscendingFill(listing);
        const std::vector<std::int32_t> values(TestArray.begin(), TestArray.begin() + n);
        const std::string worst =
            std::to_string(ReferenceBinary(values, values.back() + 1).comparisons);
        EXPECT_EQ(std::to_string(FloorLog2(n) + 1), worst) << "at " << n;
        // Linear: best 1, worst N; binary: best 1, the exact average, worst.
        EXPECT_EQ(fields[1], "1") << text;
        EXPECT_EQ(fields[8], std::to_string(n)) << text;
        EXPECT_EQ(fields[11], "1") << text;
        EXPECT_EQ(fields[13], "1") << text;
        EXPECT_EQ(fields[17], GermanNumber(ReferenceAverage(values), 2)) << text;
        EXPECT_EQ(fields[18], worst) << text;
        EXPECT_EQ(fields[20], worst) << text;
        EXPECT_LE(std::stoi(fields[16]), FloorLog2(n) + 1) << text;
    }
    EXPECT_EQ(steps, 4);
}

}  // namespace
