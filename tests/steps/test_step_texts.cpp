#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "steps.h"
#include "workbench.h"
#include "workbench_fixture.h"

namespace {

class StepTexts : public WorkbenchFixture {
protected:
    // Positions 0..N-1 hold the given values.
    static void Hold(const std::vector<std::int32_t>& values) {
        Dimension = static_cast<std::int32_t>(values.size());
        std::copy(values.begin(), values.end(), TestArray.begin());
    }

    static std::vector<std::string> Sentences(std::int32_t searched) {
        Stepper stepper(searched);
        std::vector<std::string> sentences = {StatusSentence(stepper)};
        while (stepper.Forward()) sentences.push_back(StatusSentence(stepper));
        return sentences;
    }
};

TEST_F(StepTexts, TellEachComparisonAndTheFoundAnswer) {
    Hold({5, -3, 17, -42, 8, 9, 10, 11, 12, 13});
    EXPECT_EQ(Sentences(-42), (std::vector<std::string>{
                                  "Bereit: gesucht wird \u221242 unter 10 Positionen.",
                                  "Vergleich 1: Feld[0] = 5 ist nicht \u221242.",
                                  "Vergleich 2: Feld[1] = \u22123 ist nicht \u221242.",
                                  "Vergleich 3: Feld[2] = 17 ist nicht \u221242.",
                                  "Gefunden an Position 3 nach 4 Vergleichen: JA",
                              }));
}

TEST_F(StepTexts, TellTheAnswerWithoutAMatch) {
    Hold({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const std::vector<std::string> sentences = Sentences(0);
    ASSERT_EQ(sentences.size(), 12u);
    EXPECT_EQ(sentences[9], "Vergleich 9: Feld[8] = 9 ist nicht 0.");
    EXPECT_EQ(sentences[10], "Vergleich 10: Feld[9] = 10 ist nicht 0.");
    EXPECT_EQ(sentences[11], "Alle 10 Positionen verglichen: NEIN");
}

TEST_F(StepTexts, TellEachBinaryProbeWithItsOutcomeAndDirection) {
    Hold({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31});
    Stepper stepper(20, SearchAlgorithm::Binary);
    std::vector<std::string> sentences = {StatusSentence(stepper)};
    while (stepper.Forward()) sentences.push_back(StatusSentence(stepper));
    EXPECT_EQ(
        sentences,
        (std::vector<std::string>{
            "Bereit: gesucht wird 20 unter 16 Positionen, Links = 0, Rechts = 15.",
            "Vergleich 1: Feld[7] = 15 ist kleiner als 20, also weiter rechts von Position 7.",
            "Vergleich 2: Feld[11] = 23 ist größer als 20, also weiter links von Position 11.",
            "Vergleich 3: Feld[9] = 19 ist kleiner als 20, also weiter rechts von Position 9.",
            "Vergleich 4: Feld[10] = 21 ist größer als 20, also weiter links von Position 10.",
            "Kein Bereich mehr offen (Links = 10, Rechts = 9) nach 4 Vergleichen: NEIN",
        }));
    Stepper found(23, SearchAlgorithm::Binary);
    while (found.Forward()) {
    }
    EXPECT_EQ(StatusSentence(found), "Gefunden an Position 11 nach 2 Vergleichen: JA");
}

TEST_F(StepTexts, NameTheBinarySearchsVariablesAtTheirCells) {
    Hold({1, 3, 5, 7, 9, 11, 13});
    Stepper stepper(13, SearchAlgorithm::Binary);
    EXPECT_EQ(RangeMarks(stepper, 0), "Links");
    EXPECT_EQ(RangeMarks(stepper, 6), "Rechts");
    EXPECT_EQ(RangeMarks(stepper, 3), "");
    stepper.Forward();
    EXPECT_EQ(RangeMarks(stepper, 3), "Mitte");
    stepper.Forward();
    EXPECT_EQ(RangeMarks(stepper, 4), "Links");
    EXPECT_EQ(RangeMarks(stepper, 5), "Mitte");
    stepper.Forward();
    EXPECT_EQ(RangeMarks(stepper, 6), "Links Mitte Rechts");
    EXPECT_EQ(CellDescription(6, 13, stepper.StateOf(6), RangeMarks(stepper, 6)),
              "Position 6, Wert 13, gefunden, Links Mitte Rechts");
    Stepper linear(13);
    EXPECT_EQ(RangeMarks(linear, 0), "");
}

TEST_F(StepTexts, OneComparisonIsSingular) {
    Hold({7, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(Sentences(7).back(), "Gefunden an Position 0 nach 1 Vergleich: JA");
}

TEST(ComparisonTexts, CountOnItsOwnAndAfterNach) {
    EXPECT_EQ(ComparisonCount(1), "1 Vergleich");
    EXPECT_EQ(ComparisonCount(20), "20 Vergleiche");
    EXPECT_EQ(ComparisonsText(1), "1 Vergleich");
    EXPECT_EQ(ComparisonsText(20), "20 Vergleichen");
}

TEST(GermanIntegerText, UsesTheMinusSignAndNoGrouping) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "0"}, Case{1000, "1000"}, Case{-1, "\u22121"}, Case{2'147'483'647, "2147483647"},
          Case{-2'147'483'647 - 1, "\u22122147483648"}}) {
        EXPECT_EQ(GermanInteger(c.value), c.text);
    }
}

TEST(CellDescriptions, SayPositionValueAndState) {
    EXPECT_EQ(CellDescription(0, 5, CellState::Plain), "Position 0, Wert 5, nicht erreicht");
    EXPECT_EQ(CellDescription(2, -17, CellState::Compared),
              "Position 2, Wert \u221217, wird verglichen");
    EXPECT_EQ(CellDescription(999, 0, CellState::Done), "Position 999, Wert 0, verglichen");
    EXPECT_EQ(CellDescription(41, 7, CellState::Found), "Position 41, Wert 7, gefunden");
}

TEST(PseudocodeTexts, NestTheComparisonInTheLoopAndTheMatchInTheComparison) {
    EXPECT_EQ(PseudocodeText(PseudocodeLine::Loop), "für Position von 0 bis N \u2212 1:");
    EXPECT_EQ(PseudocodeDepth(PseudocodeLine::Loop), 0);
    EXPECT_EQ(PseudocodeDepth(PseudocodeLine::Compare), 1);
    EXPECT_EQ(PseudocodeDepth(PseudocodeLine::AnswerYes), 2);
    EXPECT_EQ(PseudocodeDepth(PseudocodeLine::AnswerNo), 0);
}

// What a voice would read out as words: a colon, brackets, an equals sign,
// the arrow of an assignment, a comparison's or an arithmetic's symbol.
TEST(PseudocodeTexts, EveryLineIsToldInWordsWithoutSymbols) {
    const std::vector<std::string> symbols = {":", "[",      "]",      "(",      ")", "=",
                                              "+", "\u2190", "\u2264", "\u2212", ";"};
    for (const SearchAlgorithm a : {SearchAlgorithm::Linear, SearchAlgorithm::Binary}) {
        for (const PseudocodeLine line : PseudocodeOf(a)) {
            const std::string spoken(PseudocodeSpoken(line));
            EXPECT_FALSE(spoken.empty()) << PseudocodeText(line);
            for (const std::string& symbol : symbols)
                EXPECT_EQ(spoken.find(symbol), std::string::npos)
                    << "\"" << spoken << "\" holds " << symbol;
        }
    }
    EXPECT_EQ(PseudocodeSpoken(PseudocodeLine::GoRight), "wenn kleiner, wird Links Mitte plus 1");
    EXPECT_EQ(PseudocodeSpoken(PseudocodeLine::Middle),
              "Mitte wird Links plus Rechts, ganzzahlig geteilt durch 2");
}

}  // namespace
