#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_line.h"

namespace {

CommandLine Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

TEST(CommandLine, NoArgumentsOpenTheWindowWithTheDefaults) {
    const CommandLine line = Parse({});
    EXPECT_EQ(line.mode, LaunchMode::Window);
    EXPECT_EQ(line.settings, SeriesSettings());
    EXPECT_EQ(line.settings.smallest, 10);
    EXPECT_EQ(line.settings.largest, 999'999);
    EXPECT_EQ(line.settings.steps, 25);
    EXPECT_EQ(line.settings.spacing, Spacing::Logarithmic);
    EXPECT_EQ(line.settings.repetitions, 20);
}

TEST(CommandLine, ReadsEverySetting) {
    const CommandLine line =
        Parse({"--csv", "--verfahren=beide", "--fuellung=gleich", "--wert=-5", "--von=100",
               "--bis=2000", "--schritte=7", "--abstand=gleichmaessig", "--wiederholungen=3",
               "--faelle=schlechtester,bester", "--startwert=$10"});
    EXPECT_EQ(line.mode, LaunchMode::Csv);
    SeriesSettings expected;
    expected.algorithms = AlgorithmChoice::Both;
    expected.fill = FillKind::SameValue;
    expected.sameValue = -5;
    expected.smallest = 100;
    expected.largest = 2000;
    expected.steps = 7;
    expected.spacing = Spacing::Even;
    expected.repetitions = 3;
    expected.cases = {true, false, true};
    expected.seed = 16;
    EXPECT_EQ(line.settings, expected);
    EXPECT_EQ(line.refusal, "");
}

// 0 is a start value like any other, not a missing one.
TEST(CommandLine, TakesZeroAsAStartValue) {
    const CommandLine line = Parse({"--csv", "--startwert=0"});
    EXPECT_EQ(line.mode, LaunchMode::Csv) << line.refusal;
    ASSERT_TRUE(line.settings.seed.has_value());
    EXPECT_EQ(*line.settings.seed, 0u);
}

TEST(CommandLine, ReadsEachSearchChoice) {
    const std::vector<std::pair<std::string_view, AlgorithmChoice>> choices = {
        {"--verfahren=linear", AlgorithmChoice::Linear},
        {"--verfahren=binaer", AlgorithmChoice::Binary},
        {"--verfahren=binär", AlgorithmChoice::Binary},
        {"--verfahren=beide", AlgorithmChoice::Both}};
    for (const auto& [argument, choice] : choices) {
        const CommandLine line = Parse({"--csv", argument});
        EXPECT_EQ(line.mode, LaunchMode::Csv) << argument << ": " << line.refusal;
        EXPECT_EQ(line.settings.algorithms, choice) << argument;
    }
    EXPECT_EQ(Parse({"--csv"}).settings.algorithms, AlgorithmChoice::Linear);
}

TEST(CommandLine, SettingsWithoutCsvPresetTheWindow) {
    const CommandLine line = Parse({"--fuellung=absteigend", "--abstand=gleichmäßig"});
    EXPECT_EQ(line.mode, LaunchMode::Window);
    EXPECT_EQ(line.settings.fill, FillKind::Descending);
    EXPECT_EQ(line.settings.spacing, Spacing::Even);
}

TEST(CommandLine, HelpWinsOverTheOptionsAfterIt) {
    EXPECT_EQ(Parse({"--csv", "--help", "--bogus"}).mode, LaunchMode::Help);
    EXPECT_EQ(Parse({"-h"}).mode, LaunchMode::Help);
}

// A hundred thousand characters, as a value and as an option.
const std::string kLongNumber = "--wert=" + std::string(100'000, '7') + "x";
const std::string kLongOption = "--" + std::string(100'000, 'a');

struct RefusalCase {
    std::string name;
    std::vector<std::string_view> arguments;
    std::string refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class CommandLineRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(CommandLineRefusals, SayWhyInOneGermanLine) {
    const CommandLine line = Parse(GetParam().arguments);
    EXPECT_EQ(line.mode, LaunchMode::Refused);
    EXPECT_EQ(line.refusal, GetParam().refusal);
    EXPECT_EQ(line.refusal.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusals,
    testing::Values(
        RefusalCase{"unknown_option",
                    {"--csv", "--laenge=3"},
                    "Messreihe: --laenge=3: unbekannte Option (Hilfe mit --help)"},
        RefusalCase{"bare_word", {"csv"}, "Messreihe: csv: unbekannte Option (Hilfe mit --help)"},
        RefusalCase{"option_without_value",
                    {"--von"},
                    "Messreihe: --von: die Option braucht einen Wert (--von=...)"},
        RefusalCase{"no_integer",
                    {"--csv", "--bis=12a"},
                    "Messreihe: --bis: '12a' ist kein gültiger Integerwert"},
        RefusalCase{"percent_signs_are_data",
                    {"--wert=%s%n"},
                    "Messreihe: --wert: '%s%n' ist kein gültiger Integerwert"},
        RefusalCase{"dimension_too_small",
                    {"--von=5"},
                    "Messreihe: Die kleinste Dimension muss zwischen 10 und 999999 liegen, "
                    "nicht 5."},
        RefusalCase{"dimension_too_large",
                    {"--bis=1000000"},
                    "Messreihe: Die größte Dimension muss zwischen 10 und 999999 liegen, "
                    "nicht 1000000."},
        RefusalCase{"ends_crossed",
                    {"--von=500", "--bis=100"},
                    "Messreihe: Die kleinste Dimension (500) ist größer als die größte (100)."},
        RefusalCase{"no_step",
                    {"--schritte=0"},
                    "Messreihe: Die Anzahl der Schritte muss zwischen 1 und 200 liegen, nicht 0."},
        RefusalCase{"no_repetition",
                    {"--wiederholungen=0"},
                    "Messreihe: Die Anzahl der Wiederholungen muss zwischen 1 und 1000 liegen, "
                    "nicht 0."},
        RefusalCase{"unknown_fill",
                    {"--fuellung=bunt"},
                    "Messreihe: --fuellung: unbekannter Wert 'bunt' (erlaubt: zufall, "
                    "aufsteigend, absteigend, gleich)"},
        RefusalCase{"unknown_spacing",
                    {"--abstand=quadratisch"},
                    "Messreihe: --abstand: unbekannter Wert 'quadratisch' (erlaubt: "
                    "gleichmaessig, logarithmisch)"},
        RefusalCase{"unknown_search",
                    {"--csv", "--verfahren=sprung"},
                    "Messreihe: --verfahren: unbekannter Wert 'sprung' (erlaubt: linear, "
                    "binaer, beide)"},
        RefusalCase{"search_without_value",
                    {"--verfahren"},
                    "Messreihe: --verfahren: die Option braucht einen Wert (--verfahren=...)"},
        RefusalCase{"escape_in_search",
                    {"--verfahren=\x1b[2J"},
                    "Messreihe: --verfahren: unbekannter Wert '\u241b[2J' (erlaubt: linear, "
                    "binaer, beide)"},
        RefusalCase{"unknown_case",
                    {"--faelle=bester,typischer"},
                    "Messreihe: --faelle: unbekannter Wert 'typischer' (erlaubt: bester, "
                    "mittlerer, schlechtester)"},
        RefusalCase{"empty_case_list",
                    {"--faelle="},
                    "Messreihe: --faelle: unbekannter Wert '' (erlaubt: bester, mittlerer, "
                    "schlechtester)"},
        RefusalCase{"negative_seed",
                    {"--startwert=-1"},
                    "Messreihe: --startwert: der Startwert darf nicht negativ sein"},
        // The user's text reaches the terminal with its control characters
        // as pictures, never as commands, and long texts shortened.
        RefusalCase{"escape_in_number",
                    {"--bis=\x1b[31m9"},
                    "Messreihe: --bis: '\u241b[31m9' ist kein gültiger Integerwert"},
        RefusalCase{"escape_in_option",
                    {"--\x1b]0;titel\x07"},
                    "Messreihe: --\u241b]0;titel\u2407: unbekannte Option (Hilfe mit --help)"},
        RefusalCase{"escape_in_choice",
                    {"--fuellung=\x1b[2J\r"},
                    "Messreihe: --fuellung: unbekannter Wert '\u241b[2J\u240d' (erlaubt: zufall, "
                    "aufsteigend, absteigend, gleich)"},
        RefusalCase{"long_number",
                    {kLongNumber},
                    "Messreihe: --wert: '77777777777777777777\u20267777777777777777777x' ist kein "
                    "gültiger Integerwert"},
        RefusalCase{"long_option",
                    {kLongOption},
                    "Messreihe: --aaaaaaaaaaaaaaaaaa\u2026aaaaaaaaaaaaaaaaaaaa: unbekannte Option "
                    "(Hilfe mit --help)"}),
    [](const auto& info) { return info.param.name; });

TEST(CommandLineHelp, NamesEveryOptionInGerman) {
    const std::string_view help = HelpText();
    EXPECT_TRUE(help.starts_with("Aufruf: Messreihe [Optionen]\n"));
    EXPECT_TRUE(help.ends_with("\n"));
    for (const std::string_view option :
         {"--csv", "--verfahren=", "--fuellung=", "--wert=", "--von=", "--bis=", "--schritte=",
          "--abstand=", "--wiederholungen=", "--faelle=", "--startwert=", "--help"}) {
        EXPECT_NE(help.find(option), std::string_view::npos) << option;
    }
    for (const std::string_view value : {"linear", "binaer", "beide"})
        EXPECT_NE(help.find(value), std::string_view::npos) << value;
}

}  // namespace

namespace {

struct HelpRangeCase {
    std::string option;
    std::int32_t SeriesSettings::*field;
};

void PrintTo(const HelpRangeCase& c, std::ostream* out) { *out << c.option; }

class HelpRanges : public testing::TestWithParam<HelpRangeCase> {};

// What the help says of a number option holds: its ends are accepted, one
// beyond either is refused, and its default is what no option gives.
TEST_P(HelpRanges, AreWhatTheCommandLineAccepts) {
    const HelpRangeCase& c = GetParam();
    const std::string help(HelpText());
    const std::regex line("  " + c.option +
                          "=\\S+ +[^\\n,]+, (-?\\d+) bis (-?\\d+) \\(Vorgabe: (-?\\d+)\\)\\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(help, match, line)) << c.option << " has no range in the help";
    const std::int32_t low = std::stoi(match[1]);
    const std::int32_t high = std::stoi(match[2]);
    const std::int32_t preset = std::stoi(match[3]);
    const auto with = [&c](std::int32_t value) {
        const std::string argument = c.option + "=" + std::to_string(value);
        return Parse({"--csv", argument});
    };
    EXPECT_EQ(with(low).mode, LaunchMode::Csv) << low;
    EXPECT_EQ(with(high).mode, LaunchMode::Csv) << high;
    EXPECT_EQ(with(low - 1).mode, LaunchMode::Refused) << low - 1;
    EXPECT_EQ(with(high + 1).mode, LaunchMode::Refused) << high + 1;
    EXPECT_EQ(Parse({"--csv"}).settings.*c.field, preset);
}

INSTANTIATE_TEST_SUITE_P(Options, HelpRanges,
                         testing::Values(HelpRangeCase{"--von", &SeriesSettings::smallest},
                                         HelpRangeCase{"--bis", &SeriesSettings::largest},
                                         HelpRangeCase{"--schritte", &SeriesSettings::steps},
                                         HelpRangeCase{"--wiederholungen",
                                                       &SeriesSettings::repetitions}),
                         [](const auto& info) { return info.param.option.substr(2); });

}  // namespace
