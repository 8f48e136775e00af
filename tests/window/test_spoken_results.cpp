// What the window tells a screen reader after each command: the words and
// numbers it shows, once per command.

#include <QAccessible>
#include <QStringList>

#include "SpokenResults.h"
#include "main_window_fixture.h"

namespace {

using SpokenResultsTest = MainWindowTest;

// The milliseconds of the field "Laufzeit", "h : m : s : ms".
int ElapsedShown(TForm1& f) {
    const QStringList parts = f.Panel4->caption().split(" : ");
    EXPECT_EQ(parts.size(), 4) << f.Panel4->caption().toStdString();
    return ((parts.value(0).toInt() * 60 + parts.value(1).toInt()) * 60 + parts.value(2).toInt()) *
               1000 +
           parts.value(3).toInt();
}

// After a fill with 5 alone, 5 is found at the first line and any other
// value after all lines.
struct TestCase {
    const char* name;
    int dimension;
    int searched;
    const char* answer;
    const char* comparisons;
};

class TestResultSpoken : public SpokenResultsTest, public testing::WithParamInterface<TestCase> {};

TEST_P(TestResultSpoken, TestenTellsTheAnswerTheCountAndTheElapsedTimeInWords) {
    TForm1& f = form();
    f.ScrollBar2->setPosition(GetParam().dimension);
    Click(f.Button3);
    f.Edit1->setText("5");
    Click(f.Button3);
    f.ScrollBar1->setPosition(GetParam().searched);
    Click(f.Button5);

    EXPECT_EQ(f.Label2->caption(), GetParam().answer);
    EXPECT_EQ(f.Edit3->text(), GetParam().comparisons);
    EXPECT_EQ(f.lastAnnouncement(),
              QString(GetParam().answer) + ", " + GetParam().comparisons +
                  (QString(GetParam().comparisons) == "1" ? " Vergleich. " : " Vergleiche. ") +
                  "Laufzeit " + DurationSpoken(ElapsedShown(f)) + ".");
    EXPECT_FALSE(f.lastAnnouncement().contains(':')) << f.lastAnnouncement().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, TestResultSpoken,
                         testing::Values(TestCase{"Present", 1000, 5, "JA", "1"},
                                         TestCase{"Absent", 1000, 6, "NEIN", "1000"},
                                         TestCase{"AbsentOfTen", 10, 6, "NEIN", "10"}),
                         [](const testing::TestParamInfo<TestCase>& info) {
                             return info.param.name;
                         });

struct DurationCase {
    std::int32_t milliseconds;
    const char* spoken;
};

class DurationSpokenTest : public testing::TestWithParam<DurationCase> {};

TEST_P(DurationSpokenTest, NamesEachPartThatIsNotZeroWithItsUnit) {
    EXPECT_EQ(DurationSpoken(GetParam().milliseconds), QString::fromUtf8(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Durations, DurationSpokenTest,
    testing::Values(DurationCase{0, "0 Millisekunden"}, DurationCase{1, "1 Millisekunde"},
                    DurationCase{999, "999 Millisekunden"}, DurationCase{1000, "1 Sekunde"},
                    DurationCase{1250, "1 Sekunde 250 Millisekunden"},
                    DurationCase{61'001, "1 Minute 1 Sekunde 1 Millisekunde"},
                    DurationCase{7'320'000, "2 Stunden 2 Minuten"},
                    DurationCase{86'399'999,
                                 "23 Stunden 59 Minuten 59 Sekunden 999 Millisekunden"}));

TEST(TestSpokenTest, TheAnswerTheCountAndTheTimeInOneSentence) {
    EXPECT_EQ(TestSpoken({"NEIN", "1000", 0}), "NEIN, 1000 Vergleiche. Laufzeit 0 Millisekunden.");
    EXPECT_EQ(TestSpoken({"JA", "1", 2}), "JA, 1 Vergleich. Laufzeit 2 Millisekunden.");
}

struct FillCase {
    const char* name;
    TButton* TForm1::*button;
    const char* spoken;
};

class FillSpokenTest : public SpokenResultsTest, public testing::WithParamInterface<FillCase> {};

// "Testen" appears with the first fill and is told of once.
TEST_P(FillSpokenTest, AFillTellsItsLinesAndTheFirstOneThatTestenAppeared) {
    TForm1& f = form();
    TButton* button = f.*GetParam().button;
    Click(button);
    EXPECT_EQ(f.lastAnnouncement(),
              QString::fromUtf8(GetParam().spoken) + " Testen ist jetzt verfügbar.");
    Click(button);
    EXPECT_EQ(f.lastAnnouncement(), QString::fromUtf8(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillSpokenTest,
    testing::Values(FillCase{"Random", &TForm1::Button1, "1000 Zufallszahlen."},
                    FillCase{"Ascending", &TForm1::Button2, "1000 aufsteigende Zahlen."},
                    FillCase{"Descending", &TForm1::Button4, "1000 absteigende Zahlen."}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(SpokenResultsTest, TheSameValueCommandTellsBothStages) {
    TForm1& f = form();
    f.ScrollBar2->setPosition(250);
    Click(f.Button3);
    EXPECT_EQ(f.lastAnnouncement(), "Füllwert eingeben, dann Füllen drücken.");
    f.Edit1->setText("-17");
    Click(f.Button3);
    EXPECT_EQ(f.lastAnnouncement(),
              "250 gleiche Elemente mit dem Wert -17. Testen ist jetzt verfügbar.");
}

TEST_F(SpokenResultsTest, TheResetTellsTheZerosAndThatTestenWentOnlyWhenItWasShown) {
    TForm1& f = form();
    Click(f.Button1);
    Click(f.BitBtn2);
    EXPECT_EQ(f.lastAnnouncement(), "Zurückgesetzt auf 1000 Nullen. Testen ist ausgeblendet.");
    Click(f.BitBtn2);
    EXPECT_EQ(f.lastAnnouncement(), "Zurückgesetzt auf 1000 Nullen.");
}

// A smaller dimension clamps the searched number to its largest value, in a
// field the user is not at: that is told with the new signed number. A
// dimension that leaves the number as it is tells nothing.
struct ClampCase {
    int searched;
    bool minus;
    int dimension;
    const char* spoken;
};

class SearchedClampTest : public SpokenResultsTest,
                          public testing::WithParamInterface<ClampCase> {};

TEST_P(SearchedClampTest, AClampedSearchedNumberIsToldWithItsNewValue) {
    TForm1& f = form();
    f.ScrollBar1->setPosition(GetParam().searched);
    if (GetParam().minus) Click(f.RadioButton1);
    const QString before = f.lastAnnouncement();
    f.ScrollBar2->setPosition(GetParam().dimension);
    EXPECT_EQ(f.lastAnnouncement(),
              GetParam().spoken ? QString::fromUtf8(GetParam().spoken) : before);
}

INSTANTIATE_TEST_SUITE_P(
    Dimensions, SearchedClampTest,
    testing::Values(
        ClampCase{1000, false, 10, "Gesuchte Zahl auf +10 gesetzt, da die Dimension 10 ist."},
        ClampCase{830, true, 500, "Gesuchte Zahl auf -500 gesetzt, da die Dimension 500 ist."},
        ClampCase{10, false, 10, nullptr}, ClampCase{400, true, 999, nullptr}));

// The announcement is a notification a screen reader is told of by its
// showing; it adds nothing that is drawn or takes the focus.
TEST_F(SpokenResultsTest, TheAnnouncementIsAShownNotificationWithoutSizeOrFocus) {
    TForm1& f = form();
    Click(f.Button1);
    auto* announcer = f.findChild<Announcer*>();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(accessible->text(QAccessible::Name),
              "1000 Zufallszahlen. Testen ist jetzt verfügbar.");
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_TRUE(announcer->size().isEmpty());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
}

}  // namespace
