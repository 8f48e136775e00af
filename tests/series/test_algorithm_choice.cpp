#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "algorithm_choice.h"

namespace {

constexpr char kNeed[] =
    "Die binäre Suche braucht ein aufsteigend sortiertes Feld: nur dann liegen alle kleineren "
    "Werte links der Mitte und alle größeren rechts.";

struct ChoiceCase {
    std::string name;
    AlgorithmChoice choice;
    FillKind fill;
    std::array<bool, kAlgorithmCount> algorithms;
    std::optional<std::string> note;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class AlgorithmChoices : public testing::TestWithParam<ChoiceCase> {};

// Each choice measures its searches; where the binary search cannot run on
// the chosen fill the note says why and on which fill it runs instead.
TEST_P(AlgorithmChoices, MeasureTheirSearchesAndSayWhereTheFillConflicts) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChosenAlgorithms(c.choice), c.algorithms);
    EXPECT_EQ(FillNote(c.choice, c.fill), c.note);
    EXPECT_EQ(FillFor(SearchAlgorithm::Linear, c.fill), c.fill);
    EXPECT_EQ(FillFor(SearchAlgorithm::Binary, c.fill), FillKind::Ascending);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, AlgorithmChoices,
    testing::Values(
        ChoiceCase{"linear_random",
                   AlgorithmChoice::Linear,
                   FillKind::Random,
                   {true, false},
                   std::nullopt},
        ChoiceCase{"linear_same",
                   AlgorithmChoice::Linear,
                   FillKind::SameValue,
                   {true, false},
                   std::nullopt},
        ChoiceCase{"binary_ascending",
                   AlgorithmChoice::Binary,
                   FillKind::Ascending,
                   {false, true},
                   std::nullopt},
        ChoiceCase{"both_ascending",
                   AlgorithmChoice::Both,
                   FillKind::Ascending,
                   {true, true},
                   std::nullopt},
        ChoiceCase{"binary_random",
                   AlgorithmChoice::Binary,
                   FillKind::Random,
                   {false, true},
                   std::string(kNeed) + " Gemessen wird sie darum auf der Füllung „Aufsteigend“."},
        ChoiceCase{"both_descending",
                   AlgorithmChoice::Both,
                   FillKind::Descending,
                   {true, true},
                   std::string(kNeed) +
                       " Gemessen wird sie darum auf der Füllung „Aufsteigend“, die lineare "
                       "Suche auf „Absteigend“."},
        ChoiceCase{"both_same",
                   AlgorithmChoice::Both,
                   FillKind::SameValue,
                   {true, true},
                   std::string(kNeed) +
                       " Gemessen wird sie darum auf der Füllung „Aufsteigend“, die lineare "
                       "Suche auf „Gleiche Elemente“."}),
    [](const auto& info) { return info.param.name; });

TEST(AlgorithmChoiceNames, AreTheSearchesNamesAndBeide) {
    EXPECT_EQ(AlgorithmChoiceName(AlgorithmChoice::Linear), "Lineare Suche");
    EXPECT_EQ(AlgorithmChoiceName(AlgorithmChoice::Binary), "Binäre Suche");
    EXPECT_EQ(AlgorithmChoiceName(AlgorithmChoice::Both), "Beide");
}

}  // namespace
