// The main window right after start, its keyboard and its error box.

#include <gtest/gtest-spi.h>

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QRegularExpression>
#include <ostream>
#include <string>
#include <vector>

#include "ErrorBox.h"
#include "main_window_fixture.h"

namespace {

using StartTest = MainWindowTest;

TEST_F(StartTest, ShowsTheStartStateOfEveryControl) {
    TForm1& f = form();
    EXPECT_EQ(f.windowTitle(), "Suchen auf Vorhandensein");
    EXPECT_EQ(f.Label2->caption(), "JA");
    EXPECT_EQ(f.Label2->palette().color(QPalette::WindowText),
              QApplication::palette(f.Label2).color(QPalette::WindowText));
    EXPECT_EQ(f.Edit3->text(), "0");
    for (TPanel* panel : {f.Panel2, f.Panel3, f.Panel4}) {
        EXPECT_TRUE(panel->caption().isEmpty()) << panel->objectName().toStdString();
    }
    EXPECT_EQ(f.Panel1->caption(), "");
    EXPECT_EQ(f.Edit2->text(), "+0");
    EXPECT_EQ(f.Edit4->text(), "1000");
    EXPECT_EQ(f.Label3->caption(), "1000");
    EXPECT_EQ(f.ScrollBar1->position(), 0);
    EXPECT_EQ(f.ScrollBar1->min(), 0);
    EXPECT_EQ(f.ScrollBar1->max(), 1000);
    EXPECT_EQ(f.ScrollBar1->largeChange(), 50);
    EXPECT_EQ(f.ScrollBar2->position(), 1000);
    EXPECT_EQ(f.ScrollBar2->min(), 10);
    EXPECT_EQ(f.ScrollBar2->max(), 999999);
    EXPECT_EQ(f.ScrollBar2->largeChange(), 100);
    EXPECT_TRUE(f.RadioButton2->isChecked());
    EXPECT_FALSE(f.RadioButton1->isChecked());
    EXPECT_FALSE(f.Button5->isVisible());
    EXPECT_FALSE(f.Edit1->isVisible());
    EXPECT_TRUE(f.StaticText2->isVisible());
    EXPECT_EQ(f.Edit1->text(), "0");
    EXPECT_EQ(f.Button3->caption(), "Gleiche Elemente");
    EXPECT_EQ(f.BitBtn1->caption(), "S&chließen");
    EXPECT_EQ(f.BitBtn2->caption(), "&Wiederholen");
    EXPECT_FALSE(f.BitBtn1->icon().isNull());
    EXPECT_FALSE(f.BitBtn2->icon().isNull());
    EXPECT_EQ(Dimension, 1000);
    EXPECT_EQ(SameValueStage, TSameValueStage::Closed);
}

TEST_F(StartTest, SeedsTheRandomSourceOnceFromTheUtcClock) {
    // The fixture's start-up clock fails the test on any reading beyond its
    // one UTC reading.
    EXPECT_EQ(RandomSeed, kStartSeed);
}

struct TextColour {
    const char* control;
    QPalette::ColorRole role;
    QColor colour;
};

void PrintTo(const TextColour& c, std::ostream* out) { *out << c.control; }

class StartColourTest : public MainWindowTest, public testing::WithParamInterface<TextColour> {};

// The colours as numbers, not as the program's names for them, so that a
// changed colour shows.
TEST_P(StartColourTest, ShowsTheTextInItsStoredColour) {
    const auto* control = form().findChild<QWidget*>(GetParam().control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->palette().color(GetParam().role), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, StartColourTest,
    testing::Values(TextColour{"Label1", QPalette::WindowText, QColor(128, 0, 0)},
                    TextColour{"StaticText1", QPalette::WindowText, QColor(255, 0, 0)},
                    TextColour{"StaticText7", QPalette::WindowText, QColor(0, 128, 0)},
                    TextColour{"StaticText12", QPalette::WindowText, QColor(255, 0, 0)},
                    TextColour{"StaticText13", QPalette::WindowText, QColor(255, 0, 0)},
                    TextColour{"Button5", QPalette::ButtonText, QColor(0, 0, 0)}),
    [](const testing::TestParamInfo<TextColour>& info) { return info.param.control; });

TEST_F(StartTest, ListsTheThousandZerosThatTheTestExamines) {
    EXPECT_EQ(Lines(), std::vector<std::string>(1000, "0"));
    for (int p = 0; p <= 1000; ++p) {
        ASSERT_EQ(TestArray[p], 0) << p;
    }
    EXPECT_EQ(form().ListBox1->topIndex(), 0);
    EXPECT_EQ(form().ListBox1->itemIndex(), -1);
}

TEST_F(StartTest, DisplayFieldsAreDisabledAndNamedByTheTextBesideThem) {
    TForm1& f = form();
    struct Named {
        QWidget* control;
        const char* name;
    };
    for (const Named& n :
         {Named{f.Edit2, "Gesuchte Zahl"}, Named{f.ScrollBar1, "Gesuchte Zahl"},
          Named{f.Edit4, "aktuelle Felddimension"}, Named{f.ScrollBar2, "aktuelle Felddimension"},
          Named{f.Edit3, "Anzahl der Vergleichsoperationen"}, Named{f.Edit1, "Füllwert"}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(n.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), n.name)
            << n.control->objectName().toStdString();
    }
    for (TEdit* edit : {f.Edit2, f.Edit3, f.Edit4}) {
        EXPECT_FALSE(edit->isEnabled());
    }
}

QString AccessibleName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

TEST_F(StartTest, PanelsAndGroupsAreNamedByTheirOwnCaptions) {
    TForm1& f = form();
    for (TPanel* panel : {f.Panel2, f.Panel3, f.Panel4}) {
        EXPECT_EQ(AccessibleName(panel), "") << panel->objectName().toStdString();
    }
    EXPECT_EQ(AccessibleName(f.GroupBox5), "Laufzeitkomplexität");
    EXPECT_EQ(AccessibleName(f.GroupBox2), "Output");
    EXPECT_EQ(AccessibleName(f.Label2), "JA");
    f.Panel3->setCaption("1 : 2 : 3 : 4");
    EXPECT_EQ(AccessibleName(f.Panel3), "1 : 2 : 3 : 4");
}

// Measured in the fonts the window really uses: the stored heights, 21 for
// the window font and 35 for the display font, while the font needs no more.
TEST_F(StartTest, EditsTakeTheirHeightFromTheirFont) {
    TForm1& f = form();
    const struct {
        TEdit* edit;
        int stored;
    } edits[] = {{f.Edit1, 21}, {f.Edit2, 35}, {f.Edit3, 35}, {f.Edit4, 35}};
    for (const auto& [edit, stored] : edits) {
        const int needed = QFontMetrics(edit->font()).height() + 8;
        EXPECT_EQ(edit->height(), std::max(stored, needed)) << edit->objectName().toStdString();
        EXPECT_LE(needed, stored) << edit->objectName().toStdString();
    }
}

TEST_F(StartTest, TheDisplayFontIsTheHeaviestStandInAndTheLongestTimeFitsItsPanel) {
    TForm1& f = form();
    const QFontInfo display(f.Panel2->font());
    EXPECT_EQ(display.family(), "DejaVu Sans");
    EXPECT_GE(display.weight(), QFont::Bold);
    EXPECT_EQ(QFontInfo(f.Edit3->font()).family(), "DejaVu Sans");
    for (TPanel* panel : {f.Panel2, f.Panel3, f.Panel4}) {
        const int width = QFontMetrics(panel->font()).horizontalAdvance("23 : 59 : 59 : 999");
        EXPECT_GT(width, 165) << "as wide as the named face's 171 pixels, near enough";
        EXPECT_LE(width, panel->contentsRect().width()) << panel->objectName().toStdString();
    }
}

// In the fonts the window really uses, every auto-sized text ends inside the
// frame of its group, and the title ends left of the "Output" group.
TEST_F(StartTest, EveryTextStaysInsideItsGroup) {
    TForm1& f = form();
    for (const TLabel* label : f.findChildren<TLabel*>()) {
        const QWidget* group = label->parentWidget();
        EXPECT_LT(label->geometry().right(), group->width() - 1)
            << label->objectName().toStdString() << " reaches over the edge of "
            << group->objectName().toStdString();
    }
    EXPECT_LT(f.Label1->geometry().right(), f.GroupBox2->geometry().left());
}

TEST_F(StartTest, TheFillValueTakesTextsOfAnyLength) {
    TEdit* edit = form().Edit1;
    edit->setText(QString(40'000, u'7'));
    edit->insert(QString(1'000'000, u'8'));
    EXPECT_EQ(edit->text().size(), 1'040'000);
}

TEST_F(StartTest, LabelsKeepTheirStoredCornerWhenTheyGrow) {
    TForm1& f = form();
    EXPECT_EQ(f.Label2->pos(), QPoint(105, 458));
    const int width = f.Label3->width();
    f.ScrollBar2->setPosition(999999);
    EXPECT_EQ(f.Label3->pos(), QPoint(288, 120));
    EXPECT_GT(f.Label3->width(), width);
}

TEST_F(StartTest, TheFocusStartsOnTheRandomFill) {
    EXPECT_EQ(QApplication::focusWidget(), form().Button1);
}

std::vector<QWidget*> TabCycle(Qt::KeyboardModifiers modifiers, int steps) {
    std::vector<QWidget*> visited;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited.push_back(QApplication::focusWidget());
    }
    return visited;
}

TEST_F(StartTest, TabVisitsTheTabStopsInOrderAndWraps) {
    TForm1& f = form();
    const std::vector<QWidget*> forward{f.BitBtn1,    f.BitBtn2,  f.Button2,    f.Button3,
                                        f.Button4,    f.ListBox1, f.ScrollBar1, f.RadioButton2,
                                        f.ScrollBar2, f.Button1};
    EXPECT_EQ(TabCycle(Qt::NoModifier, 10), forward);

    const std::vector<QWidget*> backward{f.ScrollBar2, f.RadioButton2, f.ScrollBar1, f.ListBox1,
                                         f.Button4,    f.Button3,      f.Button2,    f.BitBtn2,
                                         f.BitBtn1,    f.Button1};
    EXPECT_EQ(TabCycle(Qt::ShiftModifier, 10), backward);
}

TEST_F(StartTest, TabReachesTestenTheFillValueAndTheCheckedOptionWhenShown) {
    TForm1& f = form();
    Click(f.Button1);
    Click(f.Button3);
    Click(f.Button1);
    Click(f.RadioButton1);
    f.Button4->setFocus();
    const std::vector<QWidget*> expected{f.Button5,    f.Edit1,        f.ListBox1,
                                         f.ScrollBar1, f.RadioButton1, f.ScrollBar2};
    EXPECT_EQ(TabCycle(Qt::NoModifier, 6), expected);
}

TEST_F(StartTest, EnterRightAfterStartFillsAtRandom) {
    Press(Qt::Key_Return);
    EXPECT_TRUE(form().Button5->isVisible());
    EXPECT_EQ(Lines(), StoredTexts(1000));
    EXPECT_NE(Lines(), std::vector<std::string>(1000, "0"));
}

TEST_F(StartTest, EnterAndEscapeElsewhereClickNothing) {
    TForm1& f = form();
    f.ScrollBar1->setFocus();
    Press(Qt::Key_Enter);
    Press(Qt::Key_Escape);
    f.Button2->setFocus();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(f.Button5->isVisible());
    EXPECT_EQ(Lines(), std::vector<std::string>(1000, "0"));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(StartTest, AltWithAnAccessKeyClicksItsButtonFromAnywhere) {
    TForm1& f = form();
    Click(f.Button1);
    f.ScrollBar1->setFocus();
    Press(Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(Eventually([&] { return !f.Button5->isVisible(); }));
    EXPECT_EQ(Lines(), std::vector<std::string>(1000, "0"));
    EXPECT_TRUE(f.isVisible());

    f.ListBox1->setFocus();
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(Eventually([&] { return !f.isVisible(); }));
}

TEST_F(StartTest, TheLetterAloneClicksOnlyWhileAButtonHasTheFocus) {
    TForm1& f = form();
    Click(f.Button1);
    f.ScrollBar1->setFocus();
    Press(Qt::Key_W);
    EXPECT_TRUE(f.Button5->isVisible());

    f.Button2->setFocus();
    Press(Qt::Key_W);
    EXPECT_FALSE(f.Button5->isVisible());

    Press(Qt::Key_C);
    EXPECT_FALSE(f.isVisible());
}

struct AccessKeyCase {
    const char* name;
    QWidget* (*focus)(TForm1&);
    Qt::KeyboardModifier modifier;
    friend void PrintTo(const AccessKeyCase& c, std::ostream* os) { *os << c.name; }
};

class AccessKeyTest : public StartTest, public testing::WithParamInterface<AccessKeyCase> {};

// Alt with the letter from anywhere, and the letter with Shift on a button,
// click before the key press returns. (Qt's own answer to Alt with the letter
// would show the button pressed and click it only 100 ms later.)
TEST_P(AccessKeyTest, ClicksItsButtonAtOnce) {
    TForm1& f = form();
    Click(f.Button1);
    GetParam().focus(f)->setFocus();
    Press(Qt::Key_W, GetParam().modifier);
    EXPECT_FALSE(f.Button5->isVisible());
    EXPECT_FALSE(f.BitBtn2->isDown());
    EXPECT_EQ(Lines(), std::vector<std::string>(1000, "0"));

    Press(Qt::Key_C, GetParam().modifier);
    EXPECT_FALSE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AccessKeyTest,
    testing::Values(AccessKeyCase{"AltOnAScrollBar",
                                  [](TForm1& f) -> QWidget* { return f.ScrollBar1; },
                                  Qt::AltModifier},
                    AccessKeyCase{"ShiftOnAButton", [](TForm1& f) -> QWidget* { return f.Button4; },
                                  Qt::ShiftModifier}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartTest, TheCloseButtonEndsTheWindowWithoutAQuestion) {
    Click(form().BitBtn1);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StartTest, TheWindowScrollsWhenItsClientAreaIsSmallerThanItsContent) {
    TForm1& f = form();
    f.resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(f.Panel1->size(), QSize(913, 569));
    EXPECT_EQ(f.GroupBox1->geometry(), QRect(704, 32, 185, 281));
    EXPECT_GT(f.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(f.verticalScrollBar()->maximum(), 0);
}

TEST_F(StartTest, TheErrorBoxShowsTheMessageAndGivesTheFocusBack) {
    TForm1& f = form();
    f.ScrollBar2->setFocus();
    ExpectMessageBoxes();
    ShowErrorBox("'x' ist kein gültiger Integerwert");
    ASSERT_EQ(Boxes().size(), 1u);
    const MessageBoxCatcher::Box& box = Boxes().front();
    EXPECT_EQ(box.title, "test_main_window");
    EXPECT_EQ(box.text, "'x' ist kein gültiger Integerwert.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_TRUE(Eventually([&] { return QApplication::focusWidget() == f.ScrollBar2; }));
}

// The fixture answers a box that the test did not expect and fails the test
// with the box's text, rather than leaving it open until the run times out.
TEST_F(StartTest, AnUnexpectedErrorBoxFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(ShowErrorBox("Zeile kann nicht eingefügt werden"),
                            "Zeile kann nicht eingefügt werden.");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(StartTest, TheErrorBoxShowsUserTextAsPlainText) {
    ExpectMessageBoxes();
    ShowErrorBox("'<b>%s</b>' ist kein gültiger Integerwert");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().front().text, "'<b>%s</b>' ist kein gültiger Integerwert.");
    EXPECT_EQ(Boxes().front().textFormat, Qt::PlainText);
}

}  // namespace
