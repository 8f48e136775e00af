#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "steps.h"
#include "workbench.h"
#include "workbench_fixture.h"

namespace {

struct PaceCase {
    StepPace pace;
    int perSecond;
    bool answered;
    StepTelling telling;
};

// A step taken on its own or back is always told whole, and so is the
// answer; playing, the speed decides for every other step.
TEST(SpokenStep, TellsEveryStepWholeUnlessPlayed) {
    for (const PaceCase& c : {
             PaceCase{StepPace::OneAtATime, 1, false, StepTelling::Whole},
             PaceCase{StepPace::OneAtATime, 50, false, StepTelling::Whole},
             PaceCase{StepPace::Back, 50, false, StepTelling::Whole},
             PaceCase{StepPace::OneAtATime, 50, true, StepTelling::Whole},
             PaceCase{StepPace::Played, 1, false, StepTelling::Short},
             PaceCase{StepPace::Played, kMostToldPerSecond, false, StepTelling::Short},
             PaceCase{StepPace::Played, kMostToldPerSecond + 1, false, StepTelling::Silent},
             PaceCase{StepPace::Played, 50, false, StepTelling::Silent},
             PaceCase{StepPace::Played, kMostToldPerSecond + 1, true, StepTelling::Whole},
             PaceCase{StepPace::Played, 50, true, StepTelling::Whole},
         }) {
        EXPECT_EQ(TellingFor(c.pace, c.perSecond, c.answered), c.telling)
            << static_cast<int>(c.pace) << " at " << c.perSecond
            << (c.answered ? ", answered" : "");
    }
}

class SpokenSentences : public WorkbenchFixture {
protected:
    // Positions 0..N-1 hold the given values.
    static void Hold(const std::vector<std::int32_t>& values) {
        Dimension = static_cast<std::int32_t>(values.size());
        std::copy(values.begin(), values.end(), TestArray.begin());
    }

    static std::vector<std::string> Forward(Stepper& stepper, StepTelling telling) {
        std::vector<std::string> sentences = {ToldSentence(stepper, StepPace::OneAtATime, telling)};
        while (stepper.Forward()) {
            sentences.push_back(ToldSentence(stepper, StepPace::OneAtATime, telling));
        }
        return sentences;
    }
};

// What a German voice would read out as words: the symbols that its usual
// punctuation level speaks.
bool HasSpokenSymbol(const std::string& sentence) {
    return sentence.find_first_of(":;()[]{}=<>/\\*|_\"") != std::string::npos;
}

TEST_F(SpokenSentences, TellEachComparisonAndTheAnswerInWords) {
    Hold({5, -3, 17, -42, 8, 9, 10, 11, 12, 13});
    Stepper stepper(-42);
    const std::vector<std::string> sentences = Forward(stepper, StepTelling::Whole);
    EXPECT_EQ(sentences, (std::vector<std::string>{
                             "Bereit. Gesucht wird \u221242 unter 10 Positionen.",
                             "Vergleich 1. Position 0 hat den Wert 5, gesucht ist \u221242.",
                             "Vergleich 2. Position 1 hat den Wert \u22123, gesucht ist \u221242.",
                             "Vergleich 3. Position 2 hat den Wert 17, gesucht ist \u221242.",
                             "Gefunden an Position 3 nach 4 Vergleichen. JA.",
                         }));
    for (const std::string& sentence : sentences) {
        EXPECT_FALSE(HasSpokenSymbol(sentence)) << sentence;
    }
}

TEST_F(SpokenSentences, TheShortFormsNameThePositionAndItsValueAndTellTheAnswerWhole) {
    Hold({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Stepper stepper(0);
    const std::vector<std::string> sentences = Forward(stepper, StepTelling::Short);
    // The answer NEIN is a step of its own after the last comparison.
    ASSERT_EQ(sentences.size(), 12u);
    EXPECT_EQ(sentences[0], "Bereit. Gesucht wird 0 unter 10 Positionen.");
    EXPECT_EQ(sentences[1], "Position 0, Wert 1.");
    EXPECT_EQ(sentences[10], "Position 9, Wert 10.");
    EXPECT_EQ(sentences[11], "Alle 10 Positionen verglichen. NEIN.");
    EXPECT_EQ(ToldSentence(stepper, StepPace::Played, StepTelling::Silent), "");
}

TEST_F(SpokenSentences, ZurueckIsHeardAsGoingBack) {
    Hold({7, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Stepper stepper(5);
    stepper.Forward();
    stepper.Forward();
    stepper.Forward();
    ASSERT_TRUE(stepper.Back());
    EXPECT_EQ(SpokenSentence(stepper, StepPace::Back),
              "Zurück zu Vergleich 2. Position 1 hat den Wert 2, gesucht ist 5.");
    stepper.Back();
    stepper.Back();
    EXPECT_EQ(SpokenSentence(stepper, StepPace::Back),
              "Zurück zum Anfang. Bereit. Gesucht wird 5 unter 10 Positionen.");
}

TEST_F(SpokenSentences, TheBinarySearchIsToldInWordsToo) {
    Hold({1, 3, 5, 7, 9, 11, 13, 15, 17, 19});
    Stepper stepper(4, SearchAlgorithm::Binary);
    const std::vector<std::string> sentences = Forward(stepper, StepTelling::Whole);
    ASSERT_GE(sentences.size(), 3u);
    EXPECT_EQ(sentences.front(),
              "Bereit. Gesucht wird 4 unter 10 Positionen, Links ist 0, Rechts ist 9.");
    EXPECT_EQ(sentences[1],
              "Vergleich 1. Position 4 hat den Wert 9, größer als 4, also weiter links von "
              "Position 4.");
    EXPECT_TRUE(sentences.back().starts_with("Kein Bereich mehr offen, Links ist "))
        << sentences.back();
    EXPECT_TRUE(sentences.back().ends_with(". NEIN.")) << sentences.back();
    for (const std::string& sentence : sentences) {
        EXPECT_FALSE(HasSpokenSymbol(sentence)) << sentence;
    }
}

// Every binary probe and both answers, word for word, as the status line
// shows the same run (test_step_texts.cpp).
TEST_F(SpokenSentences, TheBinarySearchsProbesAndAnswersAreToldWordForWord) {
    Hold({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31});
    Stepper stepper(20, SearchAlgorithm::Binary);
    EXPECT_EQ(Forward(stepper, StepTelling::Whole),
              (std::vector<std::string>{
                  "Bereit. Gesucht wird 20 unter 16 Positionen, Links ist 0, Rechts ist 15.",
                  "Vergleich 1. Position 7 hat den Wert 15, kleiner als 20, also weiter rechts von "
                  "Position 7.",
                  "Vergleich 2. Position 11 hat den Wert 23, größer als 20, also weiter links von "
                  "Position 11.",
                  "Vergleich 3. Position 9 hat den Wert 19, kleiner als 20, also weiter rechts von "
                  "Position 9.",
                  "Vergleich 4. Position 10 hat den Wert 21, größer als 20, also weiter links von "
                  "Position 10.",
                  "Kein Bereich mehr offen, Links ist 10, Rechts ist 9, nach 4 Vergleichen. NEIN.",
              }));
    Stepper found(23, SearchAlgorithm::Binary);
    EXPECT_EQ(Forward(found, StepTelling::Whole).back(),
              "Gefunden an Position 11 nach 2 Vergleichen. JA.");
}

TEST_F(SpokenSentences, OneComparisonIsSingular) {
    Hold({7, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Stepper stepper(7);
    EXPECT_EQ(Forward(stepper, StepTelling::Whole).back(),
              "Gefunden an Position 0 nach 1 Vergleich. JA.");
}

}  // namespace
