#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "quiet_observer.h"
#include "series_csv.h"
#include "series_run.h"
#include "workbench_fixture.h"

namespace {

// The table's lines without the columns of times.
std::string CountColumns(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::vector<bool> kept;
    std::string counts;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ';');) cells.push_back(cell);
        if (kept.empty()) {
            for (const std::string& header : cells) kept.push_back(!header.starts_with("Laufzeit"));
        }
        std::string joined;
        for (std::size_t i = 0; i < cells.size() && i < kept.size(); ++i) {
            if (!kept[i]) continue;
            if (!joined.empty()) joined += ';';
            joined += cells[i];
        }
        counts += joined + '\n';
    }
    return counts;
}

std::string Stored(const std::string& name) {
    std::ifstream file(std::string(SERIES_COUNTS_DIR) + "/" + name + ".csv", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct KeptCase {
    std::string name;
    std::vector<std::string_view> arguments;
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class SeriesCountsKept : public WorkbenchFixture, public testing::WithParamInterface<KeptCase> {};

TEST_P(SeriesCountsKept, AreTheCountsTheProgramWroteBefore) {
    const CommandLine line = ParseCommandLine(GetParam().arguments);
    ASSERT_EQ(line.mode, LaunchMode::Csv) << line.refusal;
    QuietObserver observer;
    const std::string expected = Stored(GetParam().name);
    ASSERT_FALSE(expected.empty()) << "no stored counts for " << GetParam().name;
    EXPECT_EQ(CountColumns(CsvText(RunSeries(line.settings, observer))), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SeriesCountsKept,
    testing::Values(
        KeptCase{"random_default", {"--csv", "--startwert=20261222"}},
        KeptCase{"ascending", {"--csv", "--startwert=7", "--fuellung=aufsteigend"}},
        KeptCase{"descending", {"--csv", "--startwert=7", "--fuellung=absteigend"}},
        KeptCase{"same_value", {"--csv", "--startwert=9", "--fuellung=gleich", "--wert=-5"}},
        KeptCase{"even_spacing",
                 {"--csv", "--startwert=11", "--abstand=gleichmaessig", "--schritte=40",
                  "--bis=200000", "--wiederholungen=7"}},
        KeptCase{"average_only",
                 {"--csv", "--startwert=13", "--faelle=mittlerer", "--schritte=60",
                  "--wiederholungen=3"}},
        KeptCase{"best_and_worst",
                 {"--csv", "--startwert=17", "--faelle=bester,schlechtester", "--von=500",
                  "--bis=5000", "--schritte=9"}},
        KeptCase{"few_dimensions", {"--csv", "--startwert=1", "--bis=11", "--schritte=200"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
