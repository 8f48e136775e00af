#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CellLook.h"
#include "Utf8Text.h"
#include "steps.h"
#include "steps_window_fixture.h"

namespace {

const QString kMinus = QStringLiteral("\u2212");

// A text of the window in UTF-8, as the test writes its expectations.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

TEST_F(StepsWindowFixture, OpensWithItsTitleAndTheDefaultDimension) {
    EXPECT_EQ(window_->windowTitle(), Text("Schritt für Schritt: Suchen auf Vorhandensein"));
    EXPECT_EQ(Find<QSpinBox>("dimension")->value(), 20);
    EXPECT_EQ(Find<QSpinBox>("dimension")->minimum(), 10);
    EXPECT_EQ(Find<QSpinBox>("dimension")->maximum(), 1000);
    EXPECT_EQ(window_->Array()->Count(), 20);
}

// The fill and its value have the captions that Messreihe gives them
// (test_series_settings_panel.cpp), their access keys focusing them.
TEST_F(StepsWindowFixture, TheFillAndItsValueAreCaptionedAsInMessreihe) {
    for (const auto& [name, caption] :
         {std::pair{"fill", "&Füllung:"}, {"sameValue", "Füll&wert:"}}) {
        QStringList captions;
        for (const QLabel* label : window_->findChildren<QLabel*>())
            if (label->buddy() == Find<QWidget>(name)) captions << label->text();
        EXPECT_EQ(captions, QStringList{Text(caption)}) << name;
    }
}

// Every setting reaches the array and the stepper.
TEST_F(StepsWindowFixture, SettingsMakeTheArrayTheStepperScans) {
    struct Case {
        int dimension;
        FillKind fill;
        int sameValue;
        std::uint32_t seed;
    };
    for (const Case& c :
         {Case{50, FillKind::Ascending, 0, 11}, Case{10, FillKind::Descending, 0, 12},
          Case{1000, FillKind::Random, 0, 13}, Case{37, FillKind::SameValue, -5, 14}}) {
        Find<QComboBox>("fill")->setCurrentIndex(static_cast<int>(c.fill));
        Find<QSpinBox>("sameValue")->setValue(c.sameValue);
        UseStartValue(c.seed);
        Find<QSpinBox>("dimension")->setValue(c.dimension);
        const std::vector<std::int32_t> shown(TestArray.begin(), TestArray.begin() + c.dimension);
        FillForSteps({c.dimension, c.fill, c.sameValue, c.seed});
        EXPECT_EQ(shown,
                  std::vector<std::int32_t>(TestArray.begin(), TestArray.begin() + c.dimension))
            << FillName(c.fill);
        EXPECT_EQ(window_->Scan().Size(), c.dimension);
        EXPECT_EQ(window_->Array()->Count(), c.dimension);
        EXPECT_EQ(Find<QSpinBox>("sameValue")->isEnabled(), c.fill == FillKind::SameValue);
        Search(At(c.dimension / 2));
        EXPECT_EQ(window_->Scan().Searched(), At(c.dimension / 2));
    }
}

// What the window shows after a sequence of commands: S Schritt, Z Zurück,
// N Neu, E bis zum Ende; with keys instead, R Right arrow, L Left arrow,
// _ Space.
struct CommandCase {
    const char* commands;
    int current;
    PseudocodeLine line;
    // The status line with %0.. for the values at positions 0.., %s for the
    // searched number.
    const char* status;
};

class CommandsFixture : public StepsWindowFixture, public testing::WithParamInterface<CommandCase> {
protected:
    void SetUp() override {
        StepsWindowFixture::SetUp();
        for (int p = 1; p < 20; ++p) ASSERT_LT(At(p - 1), At(p)) << "need distinct values";
        Search(At(3));
        window_->Array()->setFocus(Qt::OtherFocusReason);
    }

    void Run(char command) {
        switch (command) {
            case 'S':
                Button("step")->click();
                break;
            case 'Z':
                Button("back")->click();
                break;
            case 'N':
                Button("restart")->click();
                break;
            case 'E':
                Button("toEnd")->click();
                break;
            case 'R':
                QTest::keyClick(window_->Array(), Qt::Key_Right);
                break;
            case 'L':
                QTest::keyClick(window_->Array(), Qt::Key_Left);
                break;
            case '_':
                QTest::keyClick(window_->Array(), Qt::Key_Space);
                break;
        }
    }

    static QString Expected(const char* pattern) {
        QString text = Text(pattern);
        text.replace(QStringLiteral("%s"), QString::number(At(3)));
        for (int p = 0; p < 4; ++p)
            text.replace(QStringLiteral("%%1").arg(p), QString::number(At(p)));
        return text;
    }
};

TEST_P(CommandsFixture, MoveTheHighlightedCellThePseudocodeLineAndTheStatus) {
    const CommandCase c = GetParam();
    for (const char* command = c.commands; *command; ++command) Run(*command);
    ArrayView* view = window_->Array();
    EXPECT_EQ(view->Current(), c.current);
    for (int p = 0; p < 20; ++p) {
        const CellState expected = p > c.current   ? CellState::Plain
                                   : p < c.current ? CellState::Done
                                   : p == 3        ? CellState::Found
                                                   : CellState::Compared;
        EXPECT_EQ(view->StateAt(p), expected) << "cell " << p;
    }
    EXPECT_EQ(window_->Pseudocode()->Current(), c.line);
    EXPECT_EQ(window_->StatusText(), Expected(c.status));
    EXPECT_EQ(Shown("count"), QString::number(c.current + 1));
    EXPECT_EQ(Shown("position"), c.current < 0 ? Text("–") : QString::number(c.current));
}

INSTANTIATE_TEST_SUITE_P(
    ButtonsAndKeys, CommandsFixture,
    testing::Values(
        CommandCase{"", -1, PseudocodeLine::Loop, "Bereit: gesucht wird %s unter 20 Positionen."},
        CommandCase{"S", 0, PseudocodeLine::Compare, "Vergleich 1: Feld[0] = %0 ist nicht %s."},
        CommandCase{"SSS", 2, PseudocodeLine::Compare, "Vergleich 3: Feld[2] = %2 ist nicht %s."},
        CommandCase{"SSSZ", 1, PseudocodeLine::Compare, "Vergleich 2: Feld[1] = %1 ist nicht %s."},
        CommandCase{"SSSS", 3, PseudocodeLine::AnswerYes,
                    "Gefunden an Position 3 nach 4 Vergleichen: JA"},
        CommandCase{"SSSSSS", 3, PseudocodeLine::AnswerYes,
                    "Gefunden an Position 3 nach 4 Vergleichen: JA"},
        CommandCase{"SSN", -1, PseudocodeLine::Loop,
                    "Bereit: gesucht wird %s unter 20 Positionen."},
        CommandCase{"E", 3, PseudocodeLine::AnswerYes,
                    "Gefunden an Position 3 nach 4 Vergleichen: JA"},
        CommandCase{"EZZ", 1, PseudocodeLine::Compare, "Vergleich 2: Feld[1] = %1 ist nicht %s."},
        CommandCase{"RR", 1, PseudocodeLine::Compare, "Vergleich 2: Feld[1] = %1 ist nicht %s."},
        CommandCase{"R_", 1, PseudocodeLine::Compare, "Vergleich 2: Feld[1] = %1 ist nicht %s."},
        CommandCase{"RRRL", 1, PseudocodeLine::Compare, "Vergleich 2: Feld[1] = %1 ist nicht %s."},
        CommandCase{"Z", -1, PseudocodeLine::Loop,
                    "Bereit: gesucht wird %s unter 20 Positionen."}));

TEST_F(StepsWindowFixture, AnAbsentNumberEndsWithNeinInRedAfterEveryPosition) {
    Button("notHeld")->click();
    Button("toEnd")->click();
    EXPECT_EQ(window_->StatusText(), Text("Alle 20 Positionen verglichen: NEIN"));
    EXPECT_EQ(Shown("answer"), QStringLiteral("NEIN"));
    EXPECT_EQ(Find<QLabel>("answer")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Shown("count"), QStringLiteral("20"));
    EXPECT_EQ(window_->Pseudocode()->Current(), PseudocodeLine::AnswerNo);
    EXPECT_EQ(window_->Array()->StateAt(19), CellState::Done);
    EXPECT_FALSE(Button("step")->isEnabled());
    EXPECT_EQ(window_->Scan().Taken(), PresenceTest(window_->Scan().Searched()).ComparisonCount);
}

TEST_F(StepsWindowFixture, TheBestCaseEndsWithJaInGreenAfterOneComparison) {
    Button("best")->click();
    Button("step")->click();
    EXPECT_EQ(Shown("answer"), QStringLiteral("JA"));
    EXPECT_EQ(Find<QLabel>("answer")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(window_->StatusText(), Text("Gefunden an Position 0 nach 1 Vergleich: JA"));
    Button("restart")->click();
    EXPECT_EQ(Shown("answer"), QString()) << "the answer stays after Neu";
}

// Alt+S and Alt+Z pressed 20 ms apart, quicker than Qt's 100 ms click of an
// access key: every press is a step, as every press of an arrow is.
TEST_F(StepsWindowFixture, EveryQuickAccessKeyPressIsAStep) {
    Find<QSpinBox>("dimension")->setValue(1000);
    Button("notHeld")->click();
    struct Presses {
        Qt::Key key;
        int count;
        int taken;
    };
    for (const Presses& p : {Presses{Qt::Key_S, 100, 100}, Presses{Qt::Key_Z, 40, 60},
                             Presses{Qt::Key_Right, 30, 90}, Presses{Qt::Key_S, 10, 100}}) {
        const bool arrow = p.key == Qt::Key_Right;
        for (int press = 0; press < p.count; ++press) {
            QWidget* target = arrow ? window_->Array() : QApplication::focusWidget();
            QTest::keyClick(target, p.key, arrow ? Qt::NoModifier : Qt::AltModifier);
            QTest::qWait(20);
        }
        EXPECT_EQ(window_->Scan().Taken(), p.taken) << "after " << p.count << " presses of "
                                                    << QKeySequence(p.key).toString().toStdString();
    }
}

// Abspielen takes one comparison per tick until the answer, and stops there;
// P starts and stops it too.
TEST_F(StepsWindowFixture, PlayingRunsToTheAnswerAndStopsOnRequest) {
    Search(At(5));
    Find<QSpinBox>("speed")->setValue(50);
    QSignalSpy shown(window_.get(), &StepsWindow::stepShown);
    Button("play")->click();
    EXPECT_EQ(Button("play")->text(), QStringLiteral("&Anhalten"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Scan().Finished(); }, 5000));
    EXPECT_EQ(window_->Array()->Current(), 5);
    EXPECT_EQ(shown.count(), 6) << "one showing per comparison";
    EXPECT_EQ(Button("play")->text(), QStringLiteral("&Abspielen"));

    Search(At(19));
    Find<QSpinBox>("speed")->setValue(1);
    window_->Array()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window_->Array(), Qt::Key_P);
    EXPECT_EQ(Button("play")->text(), QStringLiteral("&Anhalten"));
    QTest::keyClick(window_->Array(), Qt::Key_P);
    EXPECT_EQ(Button("play")->text(), QStringLiteral("&Abspielen"));
    QTest::qWait(1200);
    EXPECT_EQ(window_->Scan().Taken(), 0) << "a step after Anhalten";
}

// Every command that shows a new state of the scan tells a screen reader
// the step in words for the ear; Zurück and Left say that they went back.
TEST_F(StepsWindowFixture, EachCommandTellsTheSpokenSentence) {
    struct Command {
        const char* name;
        std::function<void()> run;
        StepPace pace;
    };
    const auto step = [&] { Button("step")->click(); };
    const auto key = [&](Qt::Key k) { return [&, k] { QTest::keyClick(window_->Array(), k); }; };
    const StepPace ahead = StepPace::OneAtATime;
    const std::vector<Command> commands = {
        {"a new number", [&] { Search(At(3)); }, ahead},
        {"Schritt", step, ahead},
        {"a refill",
         [&] { Find<QComboBox>("fill")->setCurrentIndex(static_cast<int>(FillKind::Descending)); },
         ahead},
        {"Right", key(Qt::Key_Right), ahead},
        {"Right again", key(Qt::Key_Right), ahead},
        {"Left", key(Qt::Key_Left), StepPace::Back},
        {"Zurück", [&] { Button("back")->click(); }, StepPace::Back},
        {"the worst case", [&] { Button("notHeld")->click(); }, ahead},
        {"Schritt again", step, ahead},
        {"bis zum Ende", [&] { Button("toEnd")->click(); }, ahead},
        {"Neu", [&] { Button("restart")->click(); }, ahead},
    };
    window_->Array()->setFocus(Qt::OtherFocusReason);
    for (const Command& command : commands) {
        const QString before = window_->Announced();
        command.run();
        EXPECT_EQ(window_->Announced(), Utf8Text(SpokenSentence(window_->Scan(), command.pace)))
            << command.name;
        EXPECT_NE(window_->Announced(), before) << command.name << " told nothing new";
    }
}

// Played slowly, every step is told in its short form as it is shown;
// played fast, a screen reader is told nothing until the answer, which is
// always told whole.
TEST_F(StepsWindowFixture, PlayingTellsShortFormsOrOnlyTheAnswer) {
    struct Case {
        int speed;
        int searchedAt;
        bool everyStep;
    };
    for (const Case& c : {Case{50, 12, false}, Case{kMostToldPerSecond + 1, 2, false},
                          Case{kMostToldPerSecond, 1, true}}) {
        Search(At(c.searchedAt));
        const QString ready = window_->Announced();
        ASSERT_EQ(ready, Utf8Text(SpokenSentence(window_->Scan(), StepPace::OneAtATime)));
        Find<QSpinBox>("speed")->setValue(c.speed);
        QStringList told;
        QStringList expected;
        const auto connection = QObject::connect(window_.get(), &StepsWindow::stepShown, [&] {
            told << window_->Announced();
            expected << (c.everyStep || window_->Scan().Finished()
                             ? Utf8Text(ShortSentence(window_->Scan()))
                             : ready);
        });
        Button("play")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Scan().Finished(); }, 10000));
        QObject::disconnect(connection);
        ASSERT_EQ(told.size(), c.searchedAt + 1) << c.speed;
        EXPECT_EQ(told, expected) << "at " << c.speed << " comparisons a second";
        EXPECT_EQ(window_->Announced(), Text("Gefunden an Position %1 nach %2 Vergleichen. JA.")
                                            .arg(c.searchedAt)
                                            .arg(c.searchedAt + 1));
    }
}

// The speed is taken as it is typed, without Return: typing 50 plays at 50
// comparisons a second.
TEST_F(StepsWindowFixture, TheSpeedIsTakenAsTyped) {
    auto* speed = Find<QSpinBox>("speed");
    speed->setFocus(Qt::OtherFocusReason);
    speed->selectAll();
    QTest::keyClicks(speed, "50");
    EXPECT_EQ(speed->value(), 50);
}

// A screen reader reads a label by its accessible name alone: each variable
// is named with its caption and its value, the window is a frame, and the
// fill's choice box is named by the fill chosen.
TEST_F(StepsWindowFixture, TheVariablesTheWindowAndTheFillAreHeardWithTheirValues) {
    Search(At(3));
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(Find<QLabel>("position")), "Position leer");
    EXPECT_EQ(name(Find<QLabel>("value")), "Wert dort leer");
    EXPECT_EQ(name(Find<QLabel>("count")), "Vergleiche bisher 0");
    Button("step")->click();
    EXPECT_EQ(name(Find<QLabel>("position")), "Position 0");
    EXPECT_EQ(name(Find<QLabel>("value")),
              "Wert dort " + Utf8Text(GermanInteger(window_->Scan().Current()->value)));
    EXPECT_EQ(name(Find<QLabel>("searchedShown")),
              "Gesucht " + Utf8Text(GermanInteger(window_->Scan().Searched())));
    EXPECT_EQ(name(Find<QLabel>("count")), "Vergleiche bisher 1");
    EXPECT_EQ(Find<QLabel>("position")->text(), "0");

    EXPECT_EQ(QAccessible::queryAccessibleInterface(window_.get())->role(), QAccessible::Window);
    auto* fill = Find<QComboBox>("fill");
    fill->setCurrentIndex(static_cast<int>(FillKind::Ascending));
    EXPECT_EQ(name(fill), fill->currentText());
}

// Space pressed again and again on a command: when the command greys out at
// the answer or at the start, the focus lands where Space goes on, never on
// Zurück or Abspielen.
TEST_F(StepsWindowFixture, TheFocusLeavesAGreyedCommandForOneThatGoesOn) {
    Search(At(3));
    struct Case {
        const char* focused;
        int stepsFirst;
        int spaces;
        const char* focusAfter;
        int takenAfter;
    };
    for (const Case& c : {Case{"step", 0, 4, "restart", 4}, Case{"step", 0, 5, "restart", 0},
                          Case{"toEnd", 0, 1, "restart", 4}, Case{"back", 2, 2, "step", 0},
                          Case{"back", 2, 3, "step", 1}}) {
        Button("restart")->click();
        for (int k = 0; k < c.stepsFirst; ++k) Button("step")->click();
        Button(c.focused)->setFocus(Qt::OtherFocusReason);
        for (int k = 0; k < c.spaces; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focusAfter))
            << c.focused << " " << c.spaces;
        EXPECT_EQ(window_->Scan().Taken(), c.takenAfter) << c.focused << " " << c.spaces;
    }
}

// A step by Schritt, or by the Right arrow where the focused control leaves
// it to the window, keeps the keyboard focus on the control that has it. Nor
// does it move the pseudocode's current item: Qt tells a screen reader that
// a list's new current item has the focus, even while the list has it not,
// and the reader would then speak the list at every step.
TEST_F(StepsWindowFixture, AStepLeavesTheFocusWhereItIs) {
    QSignalSpy currentItem(window_->Pseudocode(), &QListWidget::currentRowChanged);
    struct Case {
        const char* focused;
        bool usesTheArrows;
    };
    for (const Case& c :
         {Case{"best", false}, Case{"average", false}, Case{"worst", false}, Case{"notHeld", false},
          Case{"pick", false}, Case{"refill", false}, Case{"seeded", false}, Case{"seed", true},
          Case{"dimension", true}, Case{"searched", true}, Case{"speed", true}}) {
        for (const bool byRight : {false, true}) {
            if (byRight && c.usesTheArrows) continue;
            const char* how = byRight ? "Right" : "Schritt";
            Search(At(19) + 1);
            Button("restart")->click();
            currentItem.clear();
            auto* control = Find<QWidget>(c.focused);
            control->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control) << c.focused;
            for (int taken = 1; taken <= 3; ++taken) {
                if (byRight) {
                    QTest::keyClick(control, Qt::Key_Right);
                } else {
                    Button("step")->click();
                }
                ASSERT_EQ(window_->Scan().Taken(), taken) << c.focused << " " << how;
                EXPECT_EQ(QApplication::focusWidget(), control)
                    << c.focused << " lost the focus at " << how << " " << taken;
            }
            EXPECT_EQ(currentItem.count(), 0) << "with the focus on " << c.focused << ", " << how;
        }
    }
}

// Once the pseudocode has the focus, its current item is the scan's line,
// and it follows the scan from there.
TEST_F(StepsWindowFixture, TheFocusedPseudocodesCurrentItemIsTheScansLine) {
    PseudocodeList* code = window_->Pseudocode();
    Search(At(19) + 1);
    Button("step")->click();
    code->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(code->currentRow(), static_cast<int>(code->Current()));
    EXPECT_EQ(code->Current(), PseudocodeLine::Compare);
    Button("toEnd")->click();
    EXPECT_EQ(code->Current(), PseudocodeLine::AnswerNo);
    EXPECT_EQ(code->currentRow(), static_cast<int>(PseudocodeLine::AnswerNo));
    EXPECT_EQ(QApplication::focusWidget(), code);
}

// Played to its answer, the scan greys Abspielen as it greys Schritt.
TEST_F(StepsWindowFixture, PlayingToTheAnswerGreysAbspielenAndHandsOnTheFocus) {
    Search(At(2));
    Find<QSpinBox>("speed")->setValue(50);
    Button("play")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Button("play"), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Scan().Finished(); }, 5000));
    EXPECT_FALSE(Button("play")->isEnabled());
    EXPECT_EQ(Button("play")->text(), QStringLiteral("&Abspielen"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("restart"));
}

// The arrows and P step and play only where the focused control has no use
// for them: a spin box moves its text cursor, the fill's combo box moves
// through its choices and finds them by letter.
TEST_F(StepsWindowFixture, ControlsThatUseTheStepKeysKeepThem) {
    auto* fill = Find<QComboBox>("fill");
    fill->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(fill, Qt::Key_G);
    EXPECT_EQ(fill->currentIndex(), static_cast<int>(FillKind::SameValue));
    QTest::keyClick(fill, Qt::Key_Up);
    EXPECT_EQ(fill->currentIndex(), static_cast<int>(FillKind::Descending));
    Search(At(19));
    for (const char* name : {"fill", "dimension", "searched", "speed"}) {
        auto* control = Find<QWidget>(name);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_P}) {
            Button("restart")->click();
            Button("step")->click();
            control->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), control) << name;
            QTest::keyClick(control, key);
            EXPECT_EQ(window_->Scan().Taken(), 1) << name << " lost key " << key;
            EXPECT_EQ(Button("play")->text(), QStringLiteral("&Abspielen")) << name;
        }
    }
}

TEST_F(StepsWindowFixture, PickingACellSearchesItsValue) {
    ArrayView* view = window_->Array();
    Search(At(19));
    const QPoint inFive = view->CellBox(5).center();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, inFive);
    EXPECT_EQ(window_->Scan().Searched(), At(19)) << "a click outside picking changed the number";
    Button("pick")->click();
    ASSERT_TRUE(Button("pick")->isChecked());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, inFive);
    EXPECT_EQ(Find<QSpinBox>("searched")->value(), At(5));
    EXPECT_EQ(window_->Scan().Searched(), At(5));
    EXPECT_FALSE(Button("pick")->isChecked());
    Button("toEnd")->click();
    EXPECT_EQ(view->Current(), 5);
}

// With "aus dem Feld wählen" on, the keyboard picks as the mouse does: the
// cursor starts on the cell being compared, or the first; the arrows, Home
// and End move it, Return picks; no key of it steps the scan meanwhile.
TEST_F(StepsWindowFixture, PickingACellByKeyboardSearchesItsValue) {
    ArrayView* view = window_->Array();
    window_->resize(1200, 800);
    QApplication::processEvents();
    const int columns = view->Grid().Columns();
    ASSERT_GT(columns, 1);
    ASSERT_LT(columns, 19);
    struct Case {
        int stepsFirst;
        std::vector<Qt::Key> keys;
        int picked;
    };
    for (const Case& c :
         {Case{0, {Qt::Key_Return}, 0}, Case{0, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, 2},
          Case{0, {Qt::Key_Left, Qt::Key_Up, Qt::Key_Enter}, 0},
          Case{0, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space}, columns + 1},
          Case{0, {Qt::Key_End, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, 19},
          Case{0, {Qt::Key_End, Qt::Key_Home, Qt::Key_Return}, 0},
          Case{3, {Qt::Key_Right, Qt::Key_Return}, 3},
          Case{3, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Return}, 1}}) {
        Search(At(19));
        Button("restart")->click();
        for (int k = 0; k < c.stepsFirst; ++k) Button("step")->click();
        Button("pick")->click();
        ASSERT_EQ(QApplication::focusWidget(), view);
        for (const Qt::Key key : c.keys) {
            EXPECT_EQ(window_->Scan().Taken(), c.stepsFirst) << "a key stepped while picking";
            QTest::keyClick(view, key);
        }
        EXPECT_EQ(window_->Scan().Searched(), At(c.picked)) << c.picked;
        EXPECT_FALSE(Button("pick")->isChecked()) << c.picked;
        EXPECT_EQ(view->Cursor(), -1) << c.picked;
    }
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(window_->Scan().Taken(), 1) << "Right steps again once a cell is picked";

    const std::int32_t searched = window_->Scan().Searched();
    Button("pick")->click();
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(Button("pick")->isChecked()) << "Escape does not end the picking";
    EXPECT_EQ(view->Cursor(), -1);
    EXPECT_EQ(window_->Scan().Searched(), searched);
    EXPECT_EQ(window_->Scan().Taken(), 1);
}

// On a classroom projector's 1024 x 768 the window opens within the screen,
// every control of the left column and the status line inside it, and the
// array shows more than a column or two of cells.
TEST_F(StepsWindowFixture, OnA1024By768ScreenEverythingFitsAndTheArrayHasRoom) {
    const QSize size = StepsWindow::StartSize(QRect(0, 0, 1024, 768));
    EXPECT_LE(size.width(), 1024);
    EXPECT_LE(size.height(), 768);
    window_->resize(size);
    QApplication::processEvents();
    ASSERT_EQ(window_->size(), size) << "the window needs more than the screen";
    EXPECT_GE(window_->Array()->Grid().Columns(), 3);
    const QRect inside = window_->rect();
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        // The array scrolls within its area; the area itself must fit. The
        // announcer has no size.
        if (!control->isVisible() || control == window_->Array() || control->size().isEmpty())
            continue;
        const QRect where(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(inside.contains(where))
            << control->objectName().toStdString() << " " << control->metaObject()->className();
    }
}

// On a screen too low for the left column, 1920 x 1080 at scale 2, the
// window still fits with its status line, and Tab scrolls every control of
// the column into sight.
TEST_F(StepsWindowFixture, OnALowScreenTheLeftColumnScrollsToTheFocusedControl) {
    const QSize size = StepsWindow::StartSize(QRect(0, 0, 960, 540));
    window_->resize(size);
    QApplication::processEvents();
    ASSERT_EQ(window_->size(), size) << "the window needs more than the screen";
    auto* status = Find<QLabel>("status");
    EXPECT_TRUE(window_->rect().contains(
        QRect(status->mapTo(window_.get(), QPoint(0, 0)), status->size())));
    Button("refill")->setFocus(Qt::TabFocusReason);
    for (const char* name :
         {"notHeld", "best", "average", "worst", "step", "play", "restart", "toEnd", "speed"}) {
        QWidget* was = QApplication::focusWidget();
        while (QApplication::focusWidget()->objectName() != QLatin1String(name)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), was) << "Tab does not reach " << name;
        }
        QWidget* control = QApplication::focusWidget();
        const QRect where(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(window_->rect().contains(where)) << name << " out of the window";
        EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect())
            << name << " not wholly in sight";
    }
}

// The array's frame shows whether the keyboard is on the array, as every
// other control shows its focus.
TEST_F(StepsWindowFixture, TheArraysFrameShowsTheKeyboardFocus) {
    ArrayView* view = window_->Array();
    QWidget* area = view->parentWidget()->parentWidget();
    ASSERT_TRUE(area->inherits("QScrollArea"));
    const auto frameColour = [area] {
        const QImage image = area->grab().toImage();
        return QColor(image.pixel(0, image.height() / 2));
    };
    for (const bool focused : {true, false, true}) {
        if (focused) {
            view->setFocus(Qt::TabFocusReason);
        } else {
            Button("step")->setFocus(Qt::TabFocusReason);
        }
        EXPECT_EQ(frameColour() == CursorColour(), focused) << "focused " << focused;
    }
}

TEST_F(StepsWindowFixture, ZoomKeysScaleTheCells) {
    ArrayView* view = window_->Array();
    const int before = view->CellBox(0).width();
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    const int larger = view->CellBox(0).width();
    EXPECT_GT(larger, before);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(view->CellBox(0).width(), before);
}

// The array keeps in sight the cell the scan stands on: the first cell after
// Neu and before the first step, the compared one after a zoom, either way.
TEST_F(StepsWindowFixture, ZoomAndNeuKeepTheScansCellInSight) {
    Find<QSpinBox>("dimension")->setValue(1000);
    QApplication::processEvents();
    ArrayView* view = window_->Array();
    const auto inSight = [view](int position) {
        return QTest::qWaitFor(
            [&] { return !view->visibleRegion().intersected(view->CellBox(position)).isEmpty(); },
            500);
    };
    Search(At(600));
    Button("toEnd")->click();
    ASSERT_TRUE(inSight(600));
    for (const Qt::Key key :
         {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus}) {
        QTest::keyClick(view, key, Qt::ControlModifier);
        EXPECT_TRUE(inSight(600)) << "after Ctrl+" << QKeySequence(key).toString().toStdString();
    }
    Button("restart")->click();
    EXPECT_TRUE(inSight(0)) << "after Neu";
}

// Every cell can be reached: the view is as tall as its rows need, and the
// scan keeps the compared cell in sight.
TEST_F(StepsWindowFixture, TheComparedCellStaysInSightAtTheLargestDimension) {
    Find<QSpinBox>("dimension")->setValue(1000);
    Search(At(999));
    ArrayView* view = window_->Array();
    QApplication::processEvents();
    EXPECT_GE(view->height(), view->CellBox(999).bottom());
    Button("toEnd")->click();
    QApplication::processEvents();
    EXPECT_FALSE(view->visibleRegion().intersected(view->CellBox(999)).isEmpty());
}

}  // namespace
