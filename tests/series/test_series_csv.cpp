#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "german_number.h"
#include "headless_series.h"
#include "quiet_observer.h"
#include "series_csv.h"
#include "series_run.h"
#include "workbench_fixture.h"

namespace {

constexpr std::size_t kLinear = AlgorithmIndex(SearchAlgorithm::Linear);
constexpr std::size_t kBinary = AlgorithmIndex(SearchAlgorithm::Binary);

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// A field in German number form read back as a number: digits, at most one
// decimal comma, no point.
double GermanValue(const std::string& field) {
    EXPECT_EQ(field.find('.'), std::string::npos) << field;
    EXPECT_FALSE(field.empty());
    std::string english = field;
    for (char& c : english) {
        if (c == ',') c = '.';
    }
    std::size_t used = 0;
    const double value = std::stod(english, &used);
    EXPECT_EQ(used, english.size()) << field;
    return value;
}

SeriesTable TableOfTwoRows() {
    SeriesTable table;
    table.cases = {true, true, true};
    SeriesRow first;
    first.dimension = 10;
    first.figures[kLinear] = {{{1, 1.0, 1, 0.125}, {2, 5.25, 9, 0.25}, {10, 10.0, 10, 0.5}}};
    first.exactAverages[kLinear] = 5.5;
    SeriesRow second;
    second.dimension = 999'999;
    second.figures[kLinear] = {{{1, 1.0, 1, 0.0625},
                                {17, 499'123.456, 999'000, 61.875},
                                {999'999, 999'999.0, 999'999, 123.5}}};
    second.exactAverages[kLinear] = 424'242.125;
    table.rows = {first, second};
    return table;
}

TEST(SeriesCsv, HasAHeaderRowAndOneLinePerStepSeparatedBySemicolons) {
    const std::vector<std::string> lines = Split(CsvText(TableOfTwoRows()), '\n');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[0],
        "Dimension;"
        "Vergleiche bester Fall (Minimum);Vergleiche bester Fall (Mittelwert);"
        "Vergleiche bester Fall (Maximum);"
        "Vergleiche mittlerer Fall (Minimum);Vergleiche mittlerer Fall (Mittelwert);"
        "Vergleiche mittlerer Fall (Maximum);Vergleiche mittlerer Fall (exakt);"
        "Vergleiche schlechtester Fall (Minimum);Vergleiche schlechtester Fall (Mittelwert);"
        "Vergleiche schlechtester Fall (Maximum);"
        "Laufzeit bester Fall in \xC2\xB5s (Median);Laufzeit mittlerer Fall in \xC2\xB5s (Median);"
        "Laufzeit schlechtester Fall in \xC2\xB5s (Median)");
    EXPECT_EQ(lines[1], "10;1;1,00;1;2;5,25;9;5,50;10;10,00;10;0,125;0,250;0,500");
    EXPECT_EQ(lines[2],
              "999999;1;1,00;1;17;499123,46;999000;424242,12;999999;999999,00;999999;0,062;"
              "61,875;123,500");
}

TEST(SeriesCsv, LeavesOutTheColumnsOfCasesNotMeasured) {
    SeriesTable table = TableOfTwoRows();
    table.cases = {false, true, false};
    const std::vector<std::string> lines = Split(CsvText(table), '\n');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "Dimension;Vergleiche mittlerer Fall (Minimum);"
              "Vergleiche mittlerer Fall (Mittelwert);Vergleiche mittlerer Fall (Maximum);"
              "Vergleiche mittlerer Fall (exakt);Laufzeit mittlerer Fall in \xC2\xB5s (Median)");
    EXPECT_EQ(lines[1], "10;2;5,25;9;5,50;0,250");
}

// Beside the binary search every column of a search names it: its counts
// after the linear search's, its times after the linear search's times.
TEST(SeriesCsv, NamesTheSearchOfEachColumnWhereTheBinarySearchIsMeasured) {
    SeriesTable table = TableOfTwoRows();
    table.algorithms = {true, true};
    table.cases = {false, false, true};
    table.rows[0].figures[kBinary][CaseIndex(SearchCase::Worst)] = {4, 4.0, 4, 0.0625};
    table.rows[1].figures[kBinary][CaseIndex(SearchCase::Worst)] = {20, 20.0, 20, 0.25};
    const std::vector<std::string> lines = Split(CsvText(table), '\n');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "Dimension;"
              "Lineare Suche: Vergleiche schlechtester Fall (Minimum);"
              "Lineare Suche: Vergleiche schlechtester Fall (Mittelwert);"
              "Lineare Suche: Vergleiche schlechtester Fall (Maximum);"
              "Bin\xC3\xA4re Suche: Vergleiche schlechtester Fall (Minimum);"
              "Bin\xC3\xA4re Suche: Vergleiche schlechtester Fall (Mittelwert);"
              "Bin\xC3\xA4re Suche: Vergleiche schlechtester Fall (Maximum);"
              "Lineare Suche: Laufzeit schlechtester Fall in \xC2\xB5s (Median);"
              "Bin\xC3\xA4re Suche: Laufzeit schlechtester Fall in \xC2\xB5s (Median)");
    EXPECT_EQ(lines[1], "10;10;10,00;10;4;4,00;4;0,500;0,062");
    EXPECT_EQ(lines[2], "999999;999999;999999,00;999999;20;20,00;20;123,500;0,250");

    table.algorithms = {false, true};
    table.cases = {false, true, false};
    table.rows[0].exactAverages[kBinary] = 2.9;
    const std::vector<std::string> binary = Split(CsvText(table), '\n');
    EXPECT_EQ(binary[0],
              "Dimension;Bin\xC3\xA4re Suche: Vergleiche mittlerer Fall (Minimum);"
              "Bin\xC3\xA4re Suche: Vergleiche mittlerer Fall (Mittelwert);"
              "Bin\xC3\xA4re Suche: Vergleiche mittlerer Fall (Maximum);"
              "Bin\xC3\xA4re Suche: Vergleiche mittlerer Fall (exakt);"
              "Bin\xC3\xA4re Suche: Laufzeit mittlerer Fall in \xC2\xB5s (Median)");
    EXPECT_EQ(binary[1], "10;0;0,00;0;2,90;0,000");
}

TEST(SeriesCsv, AnEmptyTableIsItsHeaderRow) {
    SeriesTable table;
    const std::string text = CsvText(table);
    EXPECT_EQ(Split(text, '\n').size(), 1u);
    EXPECT_EQ(text.back(), '\n');
}

class SeriesCsvOfARun : public WorkbenchFixture {};

// A measured series, written and parsed back, gives the table's figures.
TEST_F(SeriesCsvOfARun, ParsesBackToTheMeasuredFigures) {
    SeriesSettings settings;
    settings.smallest = 10;
    settings.largest = 50'000;
    settings.steps = 7;
    settings.repetitions = 9;
    settings.seed = 77;
    QuietObserver observer;
    const SeriesTable table = RunSeries(settings, observer);
    const std::vector<std::string> lines = Split(CsvText(table), '\n');
    ASSERT_EQ(lines.size(), table.rows.size() + 1);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const SeriesRow& row = table.rows[i];
        const std::vector<std::string> fields = Split(lines[i + 1], ';');
        ASSERT_EQ(fields.size(), 14u) << lines[i + 1];
        EXPECT_EQ(GermanValue(fields[0]), row.dimension);
        // The exact average follows the average case's three columns.
        for (std::size_t c = 0; c < kCaseCount; ++c) {
            const std::size_t first = 1 + 3 * c + (c > 1 ? 1 : 0);
            EXPECT_EQ(GermanValue(fields[first]), row.figures[kLinear][c].fewestComparisons);
            EXPECT_NEAR(GermanValue(fields[first + 1]), row.figures[kLinear][c].meanComparisons,
                        0.005);
            EXPECT_EQ(GermanValue(fields[first + 2]), row.figures[kLinear][c].mostComparisons);
            EXPECT_NEAR(GermanValue(fields[11 + c]), row.figures[kLinear][c].medianMicroseconds,
                        0.0005);
        }
        EXPECT_NEAR(GermanValue(fields[7]), row.ExactAverage(SearchAlgorithm::Linear), 0.005);
        EXPECT_NE(fields[2 + 3].find(','), std::string::npos) << "the mean has no decimal comma";
    }
}

TEST_F(SeriesCsvOfARun, HeadlessModeWritesTheCsvOfTheSeries) {
    SeriesSettings settings;
    settings.smallest = 100;
    settings.largest = 400;
    settings.steps = 3;
    settings.repetitions = 2;
    settings.cases = {true, false, true};
    settings.seed = 31;
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(WriteSeriesCsv(settings, out, errors), 0);
    const std::vector<std::string> lines = Split(out.str(), '\n');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Split(lines[0], ';').size(), 9u);
    EXPECT_EQ(lines[1].substr(0, 10), "100;1;1,00");
    EXPECT_EQ(lines[3].substr(0, 4), "400;");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SeriesCsvOfARun, HeadlessModeReportsARefusedOutput) {
    SeriesSettings settings;
    settings.smallest = 10;
    settings.largest = 10;
    settings.steps = 1;
    settings.seed = 1;
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    std::ostringstream errors;
    EXPECT_EQ(WriteSeriesCsv(settings, out, errors), 1);
    EXPECT_EQ(errors.str(),
              "Messreihe: Die Tabelle konnte nicht auf die Standardausgabe geschrieben werden.\n");
}

struct FewerStepsCase {
    std::string name;
    std::int32_t largest;
    std::int32_t steps;
    Spacing spacing;
    std::size_t rows;
    std::string errors;
};

void PrintTo(const FewerStepsCase& c, std::ostream* out) { *out << c.name; }

class HeadlessSteps : public WorkbenchFixture,
                      public testing::WithParamInterface<FewerStepsCase> {};

// Steps that rounding makes equal are measured once: standard error says how
// many rows the table has instead of the steps asked for.
TEST_P(HeadlessSteps, SayWhenTheTableHasFewerRowsThanStepsAskedFor) {
    const FewerStepsCase& c = GetParam();
    SeriesSettings settings;
    settings.smallest = 10;
    settings.largest = c.largest;
    settings.steps = c.steps;
    settings.spacing = c.spacing;
    settings.repetitions = 1;
    settings.cases = {true, false, false};
    settings.seed = 3;
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(WriteSeriesCsv(settings, out, errors), 0);
    EXPECT_EQ(Split(out.str(), '\n').size(), c.rows + 1);
    EXPECT_EQ(errors.str(), c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, HeadlessSteps,
    testing::Values(
        FewerStepsCase{"two_dimensions_for_two_hundred_steps", 11, 200, Spacing::Logarithmic, 2,
                       "Messreihe: 2 Schritte statt 200 gemessen; Schritte, die gerundet "
                       "dieselbe Dimension haben, werden nur einmal gemessen.\n"},
        FewerStepsCase{"one_dimension", 10, 25, Spacing::Even, 1,
                       "Messreihe: 1 Schritt statt 25 gemessen; Schritte, die gerundet "
                       "dieselbe Dimension haben, werden nur einmal gemessen.\n"},
        FewerStepsCase{"logarithmic_two_hundred_over_the_whole_range", 999'999, 200,
                       Spacing::Logarithmic, 198,
                       "Messreihe: 198 Schritte statt 200 gemessen; Schritte, die gerundet "
                       "dieselbe Dimension haben, werden nur einmal gemessen.\n"},
        FewerStepsCase{"as_many_as_asked", 1000, 50, Spacing::Even, 50, ""}),
    [](const auto& info) { return info.param.name; });

struct NumberCase {
    double value;
    int decimals;
    std::string text;
};

class GermanNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(GermanNumbers, UseADecimalCommaAndNoGrouping) {
    EXPECT_EQ(GermanNumber(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GermanNumbers,
    testing::Values(NumberCase{1234.5, 2, "1234,50"}, NumberCase{0, 3, "0,000"},
                    NumberCase{999'999.999, 2, "1000000,00"}, NumberCase{0.0625, 3, "0,062"},
                    NumberCase{500'000.5, 1, "500000,5"}, NumberCase{42, 0, "42"}));

}  // namespace
