// The command buttons and what they show, driven by clicks.

#include <QPalette>
#include <algorithm>

#include "main_window_fixture.h"
#include "reference_scan.h"
#include "result_colours.h"
#include "scripted_clock.h"

namespace {

using CommandsTest = MainWindowTest;

QColor TextColour(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

TEST_F(CommandsTest, TheTypicalRunAnswersAsAScanOfTheArrayDoes) {
    TForm1& f = form();
    Click(f.Button1);
    EXPECT_TRUE(f.Button5->isVisible());
    EXPECT_EQ(Lines(), StoredTexts(1000));
    // Includes position 1000, which is filled although the list shows only 0 to 999.
    for (int p = 0; p <= 1000; ++p) {
        ASSERT_GE(TestArray[p], -1000);
        ASSERT_LE(TestArray[p], 999);
    }
    f.ScrollBar1->setPosition(42);
    Click(f.RadioButton1);
    EXPECT_EQ(f.Edit2->text(), "-42");
    Click(f.Button5);

    // The fill is random, so the answer is not known in advance; an independent scan of the same
    // array supplies it.
    const ExpectedPresence expected = ReferenceScan(-42, 1000);
    EXPECT_EQ(f.Label2->caption(), expected.found ? "JA" : "NEIN");
    EXPECT_EQ(TextColour(f.Label2), expected.found ? kResultGreen : kResultRed);
    EXPECT_EQ(f.Edit3->text(), QString::number(expected.count));
    // The parts are not padded with zeros, so a second of 0 appears as one digit and milliseconds
    // as one to three.
    const QRegularExpression clock(R"(^\d{1,2} : \d{1,2} : \d{1,2} : \d{1,3}$)");
    EXPECT_TRUE(clock.match(f.Panel2->caption()).hasMatch()) << f.Panel2->caption().toStdString();
    EXPECT_TRUE(clock.match(f.Panel3->caption()).hasMatch()) << f.Panel3->caption().toStdString();
    EXPECT_TRUE(f.Panel4->caption().startsWith("0 : 0 : ")) << f.Panel4->caption().toStdString();
}

TEST_F(CommandsTest, EveryListedLineIsFoundWhereItIsListed) {
    TForm1& f = form();
    f.ScrollBar2->setPosition(30);
    for (TButton* fill : {f.Button1, f.Button2, f.Button4}) {
        Click(fill);
        ASSERT_EQ(Lines(), StoredTexts(30));
        int searched = 0;
        for (int k = 0; k < 30; ++k) {
            const std::int32_t value = TestArray[k];
            // A value that occurred before would be found at its first position. With 5, 9, 5 the
            // search for the third line stops after one comparison, not three, so such lines are
            // skipped.
            const bool earlier =
                std::find(TestArray.begin(), TestArray.begin() + k, value) != TestArray.begin() + k;
            // The search bar ends at the dimension, here 30, and larger values cannot be set.
            if (earlier || std::abs(value) > 30) continue;
            Click(value < 0 ? f.RadioButton1 : f.RadioButton2);
            f.ScrollBar1->setPosition(std::abs(value));
            ASSERT_EQ(ParseInteger(f.Edit2->text().toStdString()), value);
            Click(f.Button5);
            EXPECT_EQ(f.Label2->caption(), "JA") << fill->caption().toStdString() << " line " << k;
            // The search compares from position 0 and stops at the hit, so line k takes k + 1
            // comparisons.
            EXPECT_EQ(f.Edit3->text(), QString::number(k + 1));
            ++searched;
        }
        // Guards against a fill whose lines were all skipped, which would otherwise pass untested.
        EXPECT_GT(searched, 0) << "no listed value lay within the searchable range";
    }
}

TEST_F(CommandsTest, TheTestShowsTheTwoReadingsAndTheTimeBetweenThem) {
    TForm1& f = form();
    // The first press opens the input with "0" in it and the second fills with that value, so the
    // array holds only zeros.
    Click(f.Button3);
    Click(f.Button3);
    // The two readings lie on either side of a full minute: from 59 s 900 ms to 0 s 100 ms are 200
    // ms, which a subtraction part by part without borrowing would get wrong.
    const ScriptedClock clock({{10, 15, 59, 900}, {10, 16, 0, 100}});
    UseClock(clock);
    Click(f.Button5);
    EXPECT_EQ(f.Panel2->caption(), "10 : 15 : 59 : 900");
    EXPECT_EQ(f.Panel3->caption(), "10 : 16 : 0 : 100");
    EXPECT_EQ(f.Panel4->caption(), "0 : 0 : 0 : 200");
    EXPECT_EQ(f.Label2->caption(), "JA");
    EXPECT_EQ(TextColour(f.Label2), kResultGreen);
    // Zero is searched in an array of zeros, so the first comparison already hits.
    EXPECT_EQ(f.Edit3->text(), "1");
}

TEST_F(CommandsTest, NeinIsRedAndTheLabelGrowsToTheRight) {
    TForm1& f = form();
    Click(f.Button3);
    Click(f.Button3);
    const int width = f.Label2->width();
    // No position holds 5, so all 1000 listed positions are compared before the answer is "NEIN".
    f.ScrollBar1->setPosition(5);
    Click(f.Button5);
    EXPECT_EQ(f.Label2->caption(), "NEIN");
    EXPECT_EQ(TextColour(f.Label2), kResultRed);
    EXPECT_EQ(f.Edit3->text(), "1000");
    // The left edge stays in place, so the additional width can only go to the right.
    EXPECT_EQ(f.Label2->x(), 105);
    EXPECT_GT(f.Label2->width(), width);
}

// The clicks are object names, looked up when the test runs, because no form exists while the
// cases are built.
struct VisibilityCase {
    const char* name;
    std::vector<const char*> clicks;
    bool testenVisible;
};

class TestenVisibilityTest : public MainWindowTest,
                             public testing::WithParamInterface<VisibilityCase> {};

TEST_P(TestenVisibilityTest, FollowsTheLastCommand) {
    for (const char* button : GetParam().clicks) {
        // Looked up as a plain widget since the cases name radio buttons as well as command
        // buttons. A name without a match gives null.
        Click(form().findChild<QWidget*>(button));
    }
    EXPECT_EQ(form().Button5->isVisible(), GetParam().testenVisible);
}

// Opening the input and the reset hide "Testen", each fill shows it again, and a test or a sign
// option leaves it as it was. The last argument makes the case names part of the test names, so
// they have to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Commands, TestenVisibilityTest,
    testing::Values(VisibilityCase{"Random", {"Button1"}, true},
                    VisibilityCase{"Ascending", {"Button2"}, true},
                    VisibilityCase{"Descending", {"Button4"}, true},
                    VisibilityCase{"SameValueOpened", {"Button1", "Button3"}, false},
                    VisibilityCase{"SameValueFilled", {"Button3", "Button3"}, true},
                    VisibilityCase{"Reset", {"Button1", "BitBtn2"}, false},
                    VisibilityCase{"TestKeepsIt", {"Button1", "Button5"}, true},
                    VisibilityCase{"OptionKeepsIt", {"Button2", "RadioButton1"}, true},
                    VisibilityCase{"RandomWhileOpen", {"Button3", "Button1"}, true}),
    [](const testing::TestParamInfo<VisibilityCase>& info) { return info.param.name; });

struct FillValueCase {
    const char* text;
    const char* line;
};

class SameValueTest : public MainWindowTest, public testing::WithParamInterface<FillValueCase> {};

TEST_P(SameValueTest, TheSecondPressFillsTheValueAndClosesTheInput) {
    TForm1& f = form();
    Click(f.Button3);
    EXPECT_TRUE(f.Edit1->isVisible());
    EXPECT_EQ(f.Edit1->text(), "0");
    EXPECT_EQ(f.Button3->caption(), "Füllen");
    EXPECT_EQ(SameValueStage, TSameValueStage::Open);

    // The input opens with "0" in it, so it is emptied first to hold the typed text alone.
    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, GetParam().text);
    Click(f.Button3);
    EXPECT_EQ(Lines(), std::vector<std::string>(1000, GetParam().line));
    // The position after the last line gets the value too, although no line shows it.
    EXPECT_EQ(TestArray[1000], ParseInteger(GetParam().text));
    EXPECT_FALSE(f.Edit1->isVisible());
    EXPECT_EQ(f.Button3->caption(), "Gleiche Elemente");
    EXPECT_EQ(SameValueStage, TSameValueStage::Closed);
    EXPECT_TRUE(f.Button5->isVisible());
}

// Accepted are a sign, a leading blank, hexadecimal after "$" ($ff is 15 * 16 + 15 = 255) and the
// smallest 32-bit number.
INSTANTIATE_TEST_SUITE_P(Values, SameValueTest,
                         testing::Values(FillValueCase{"0", "0"}, FillValueCase{"-5", "-5"},
                                         FillValueCase{" 7", "7"}, FillValueCase{"$ff", "255"},
                                         FillValueCase{"-2147483648", "-2147483648"}));

class RefusedFillValueTest : public MainWindowTest,
                             public testing::WithParamInterface<const char*> {};

TEST_P(RefusedFillValueTest, ReportsTheTextAndLeavesTheInputOpenForCorrection) {
    TForm1& f = form();
    // An ascending run gives the list differing lines, so a refused press that altered them would
    // show in the comparison.
    Click(f.Button2);
    const std::vector<std::string> listed = Lines();
    const std::vector<std::string> stored = StoredTexts(1001);
    Click(f.Button3);
    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, GetParam());
    // Announced before the press that raises the box.
    ExpectMessageBoxes();
    Click(f.Button3);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(
        Boxes().front().text,
        QStringLiteral("\u200E'\u2068%1\u2069' ist kein gültiger Integerwert.").arg(GetParam()));
    EXPECT_EQ(Boxes().front().icon, QMessageBox::Critical);
    EXPECT_EQ(Lines(), listed);
    EXPECT_EQ(StoredTexts(1001), stored);
    EXPECT_TRUE(f.Edit1->isVisible());
    EXPECT_EQ(f.Edit1->text(), GetParam());
    EXPECT_EQ(f.Button3->caption(), "Füllen");
    EXPECT_EQ(SameValueStage, TSameValueStage::Open);
    // Opening the input hid "Testen", and a refused value must not bring it back.
    EXPECT_FALSE(f.Button5->isVisible());

    // The stage is still open, so one press is enough after the correction; a closed stage would
    // need one to open it first.
    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, "12");
    Click(f.Button3);
    EXPECT_EQ(Lines(), std::vector<std::string>(1000, "12"));
    EXPECT_EQ(SameValueStage, TSameValueStage::Closed);
}

// A trailing blank is refused, though a leading one is accepted above. The last text is too large
// for 32 bits, and the percent signs must appear in the message unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedFillValueTest,
                         testing::Values("abc", "", " 1 ", "%s%d", "99999999999"));

TEST_F(CommandsTest, TheResetWithTheInputOpenRefillsZerosAndLeavesTheInputAlone) {
    TForm1& f = form();
    Click(f.Button3);
    Click(f.Button3);
    // Searching 3 among zeros leaves an answer and a count on display, which the reset must not
    // clear.
    f.ScrollBar1->setPosition(3);
    Click(f.Button5);
    const QString answer = f.Label2->caption();
    const QString count = f.Edit3->text();
    Click(f.Button1);
    Click(f.Button3);
    Click(f.BitBtn2);
    EXPECT_EQ(Lines(), std::vector<std::string>(1000, "0"));
    EXPECT_FALSE(f.Button5->isVisible());
    EXPECT_TRUE(f.Edit1->isVisible());
    EXPECT_EQ(f.Button3->caption(), "Füllen");
    EXPECT_EQ(SameValueStage, TSameValueStage::Open);
    // The three times are empty after the reset, while the answer, its count and the searched
    // number below stay.
    for (TPanel* panel : {f.Panel2, f.Panel3, f.Panel4}) {
        EXPECT_TRUE(panel->caption().isEmpty());
    }
    EXPECT_EQ(f.Label2->caption(), answer);
    EXPECT_EQ(f.Edit3->text(), count);
    EXPECT_EQ(f.Edit2->text(), "+3");
}

TEST_F(CommandsTest, AFillShowsItsFirstLineAtTheTopWithNothingSelected) {
    TForm1& f = form();
    f.ListBox1->setFocus();
    // Selects the last line and scrolls down to it, so that the fill has a selection and a scroll
    // position to undo.
    Press(Qt::Key_End);
    ASSERT_GT(f.ListBox1->topIndex(), 0);
    ASSERT_EQ(f.ListBox1->itemIndex(), 999);
    Click(f.Button4);
    EXPECT_EQ(f.ListBox1->topIndex(), 0);
    EXPECT_EQ(f.ListBox1->itemIndex(), -1);
}

TEST_F(CommandsTest, ARefusedLineStopsTheFillThereAndIsReported) {
    TForm1& f = form();
    // A value no random fill at dimension 1000 can write.
    constexpr std::int32_t kUntouched = 123'456'789;
    std::fill(TestArray.begin(), TestArray.begin() + 1001, kUntouched);
    // The list takes five lines, so the one for position 5 is refused.
    f.ListBox1->setCapacity(5);
    ExpectMessageBoxes();
    Click(f.Button1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().front().text, "Zeile kann nicht eingefügt werden.");
    EXPECT_EQ(Lines(), StoredTexts(5));
    // Position 5 is included: its value is stored before its line is added, so it is written even
    // though the line is refused. Position 6 is never reached.
    for (int p = 0; p <= 5; ++p) {
        EXPECT_NE(TestArray[p], kUntouched) << "position " << p << " was not written";
    }
    EXPECT_EQ(TestArray[6], kUntouched);
    EXPECT_TRUE(f.Button5->isVisible());
}

TEST_F(CommandsTest, ARefusedLineDuringTheSameValueFillClosesTheInput) {
    TForm1& f = form();
    Click(f.Button3);
    f.ListBox1->setCapacity(3);
    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, "8");
    ExpectMessageBoxes();
    Click(f.Button3);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Lines(), std::vector<std::string>(3, "8"));
    EXPECT_EQ(TestArray[3], 8);
    EXPECT_FALSE(f.Edit1->isVisible());
    EXPECT_EQ(f.Button3->caption(), "Gleiche Elemente");
    EXPECT_EQ(SameValueStage, TSameValueStage::Closed);
    // Differs from the random fill, which shows "Testen" even when a line is refused.
    EXPECT_FALSE(f.Button5->isVisible());
}

TEST_F(CommandsTest, TheValueAtThePositionBeyondTheListIsNeverExamined) {
    TForm1& f = form();
    f.ScrollBar2->setPosition(10);
    Click(f.Button3);
    f.Edit1->clear();
    QTest::keyClicks(f.Edit1, "1");
    Click(f.Button3);
    // Dimension 10 lists positions 0 to 9. The 4 goes just behind them, into a position that the
    // fill has written but the search must leave out.
    TestArray[10] = 4;
    f.ScrollBar1->setPosition(4);
    Click(f.Button5);
    EXPECT_EQ(f.Label2->caption(), "NEIN");
    // Ten comparisons, one for each listed position; an eleventh would have found the 4 and
    // answered "JA".
    EXPECT_EQ(f.Edit3->text(), "10");
}

}  // namespace
