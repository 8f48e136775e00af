#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "GreyedText.h"
#include "TEdit.h"
#include "active_window.h"

namespace {

// Families that the set-up installs, so that the line heights do not depend
// on which fallback the machine's font configuration picks: DejaVu Sans at
// 11 pixels has the 13-pixel line of the window's own font.
QFont WindowFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    return font;
}

QFont DisplayFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(19);
    font.setWeight(QFont::Black);
    return font;
}

int DarkestGrey(const QImage& image) {
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

TEST(EditHeight, WindowFontGivesTwentyOnePixels) {
    QWidget parent;
    parent.setFont(WindowFont());
    TEdit edit(&parent);
    edit.setGeometry(72, 252, 89, 40);

    ASSERT_EQ(QFontMetrics(WindowFont()).height(), 13);
    EXPECT_EQ(edit.geometry(), QRect(72, 252, 89, 21));
}

TEST(EditHeight, LargerFontGrowsByItsLineHeightKeepingPlaceAndWidth) {
    TEdit edit;
    edit.setFont(WindowFont());
    edit.setGeometry(8, 256, 185, 35);
    const int small = edit.height();

    edit.setFont(DisplayFont());
    const int growth = QFontMetrics(DisplayFont()).height() - QFontMetrics(WindowFont()).height();
    ASSERT_GT(growth, 0);
    EXPECT_EQ(edit.geometry(), QRect(8, 256, 185, small + growth));

    edit.setFont(WindowFont());
    EXPECT_EQ(edit.geometry(), QRect(8, 256, 185, small));
}

TEST(EditHeight, KeepsItsStoredHeightUnlessTheFontNeedsMore) {
    TEdit edit;
    edit.setFont(WindowFont());
    edit.setStoredHeight(21);
    edit.setGeometry(72, 252, 89, 40);
    EXPECT_EQ(edit.geometry(), QRect(72, 252, 89, 21));

    edit.setStoredHeight(35);
    EXPECT_EQ(edit.height(), 35);

    QFont large = WindowFont();
    large.setPixelSize(40);
    edit.setFont(large);
    const int needed = QFontMetrics(large).height() + 8;
    ASSERT_GT(needed, 35);
    EXPECT_EQ(edit.height(), needed);

    edit.setFont(WindowFont());
    EXPECT_EQ(edit.height(), 35);
}

TEST(EditLength, TakesTextsOfAnyLength) {
    TEdit edit;
    edit.setText(QString(100'000, u'1'));
    edit.insert(QString(1'000'000, u'2'));
    EXPECT_EQ(edit.text().size(), 1'100'000);
}

TEST(EditHeight, FollowsAFontInheritedFromItsParent) {
    QWidget parent;
    parent.setFont(WindowFont());
    TEdit edit(&parent);
    const int small = edit.height();

    parent.setFont(DisplayFont());
    EXPECT_GT(edit.height(), small);
}

TEST(EditLook, BackgroundIsTheWindowColour) {
    TEdit edit;
    edit.setGeometry(0, 0, 120, 21);
    const QImage image = edit.grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 10).rgb(), edit.palette().color(QPalette::Base).rgb());
}

TEST(EditLook, DisabledTextIsGreyed) {
    TEdit enabled;
    TEdit disabled;
    for (TEdit* edit : {&enabled, &disabled}) {
        edit->setFont(DisplayFont());
        edit->setGeometry(0, 0, 185, 35);
        edit->setText("8888");
    }
    disabled.setEnabled(false);

    const int enabledInk = DarkestGrey(enabled.grab().toImage());
    const int disabledInk = DarkestGrey(disabled.grab().toImage());
    EXPECT_LT(enabledInk, 64);
    EXPECT_GT(disabledInk, enabledInk + 64);
}

TEST(EditAccessibility, TextIsTheAccessibleValue) {
    TEdit edit;
    edit.setText("1000");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), "1000");
}

// The greyed text stays readable on the greyed field: at least the contrast
// that WCAG 2.1 AA asks of text.
TEST(EditLook, DisabledTextIsReadable) {
    TEdit edit;
    edit.setFont(DisplayFont());
    edit.setGeometry(0, 0, 185, 35);
    edit.setText("8888");
    edit.setEnabled(false);

    const QImage image = edit.grab().toImage();
    QColor ink = image.pixelColor(edit.width() / 2, edit.height() / 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(ink.rgb())) ink = image.pixelColor(x, y);
    const QColor background = image.pixelColor(edit.width() - 8, edit.height() / 2);

    EXPECT_GE(ContrastRatio(ink, background), 4.5)
        << ink.name().toStdString() << " on " << background.name().toStdString();
}

struct StateCase {
    bool enabled;
    bool editable;
    bool focusable;
};

class EditStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(EditStateTest, AssistiveTechnologyHearsWhetherItCanBeEdited) {
    TEdit edit;
    edit.setEnabled(false);
    edit.setEnabled(GetParam().enabled);
    const QAccessible::State state = QAccessible::queryAccessibleInterface(&edit)->state();

    EXPECT_EQ(state.editable, GetParam().editable);
    EXPECT_EQ(state.readOnly, !GetParam().editable);
    EXPECT_EQ(state.focusable, GetParam().focusable);
    EXPECT_EQ(edit.isReadOnly(), !GetParam().editable);
}

INSTANTIATE_TEST_SUITE_P(EnabledOrNot, EditStateTest,
                         testing::Values(StateCase{true, true, true},
                                         StateCase{false, false, false}),
                         [](const testing::TestParamInfo<StateCase>& info) {
                             return info.param.enabled ? "Enabled" : "Disabled";
                         });

TEST(EditAccessibility, TextCanBeReadAndChangedThroughTheTextInterfaces) {
    TEdit edit;
    edit.setText("-42");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible->textInterface(), nullptr);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);

    EXPECT_EQ(accessible->textInterface()->characterCount(), 3);
    EXPECT_EQ(accessible->textInterface()->text(1, 3), "42");
    accessible->editableTextInterface()->replaceText(0, 3, "abc");
    EXPECT_EQ(edit.text(), "abc");
    accessible->editableTextInterface()->insertText(1, "x");
    EXPECT_EQ(edit.text(), "axbc");
    accessible->editableTextInterface()->deleteText(0, 2);
    EXPECT_EQ(edit.text(), "bc");
}

// The whole text is one run of attributes, at any offset asked for: a
// screen reader reads the run it is given, and an empty one lost the last
// character of the text on focus.
TEST(EditAccessibility, TheTextIsOneRunWhateverTheOffset) {
    TEdit edit;
    edit.setText("4a");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    for (const int offset : {0, 1, 2}) {
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->attributes(offset, &start, &end), QString()) << offset;
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 2) << offset;
    }
}

TEST(EditAccessibility, ADisabledEditRefusesChangesFromOutside) {
    TEdit edit;
    edit.setText("1000");
    edit.setEnabled(false);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);

    accessible->editableTextInterface()->replaceText(0, 4, "7");
    accessible->editableTextInterface()->insertText(0, "7");
    accessible->setText(QAccessible::Value, "7");
    EXPECT_EQ(edit.text(), "1000");
    EXPECT_EQ(accessible->textInterface()->text(0, 4), "1000");
}

struct InputCase {
    bool enabled;
    bool takesFocus;
    const char* textAfterTyping;
};

// A shown, active window with a button in front of the edit, so the focus
// can move between them.
class EditInputTest : public testing::TestWithParam<InputCase> {
protected:
    EditInputTest() : button(&window), edit(&window) {
        button.setGeometry(8, 8, 80, 25);
        edit.setGeometry(8, 40, 120, 21);
        edit.setText("0");
        edit.setEnabled(GetParam().enabled);
        window.resize(200, 100);
        EXPECT_TRUE(ShowActive(window, &button));
    }

    QWidget window;
    QPushButton button;
    TEdit edit;
};

TEST_P(EditInputTest, SetFocus) {
    edit.setFocus();
    EXPECT_EQ(edit.hasFocus(), GetParam().takesFocus);
}

TEST_P(EditInputTest, TabFromThePreviousControl) {
    ASSERT_TRUE(button.hasFocus());
    QTest::keyClick(&button, Qt::Key_Tab);
    EXPECT_EQ(edit.hasFocus(), GetParam().takesFocus);
}

TEST_P(EditInputTest, Typing) {
    QTest::keyClicks(&edit, "42");
    EXPECT_EQ(edit.text(), GetParam().textAfterTyping);
}

INSTANTIATE_TEST_SUITE_P(EnabledOrNot, EditInputTest,
                         testing::Values(InputCase{true, true, "042"},
                                         InputCase{false, false, "0"}),
                         [](const testing::TestParamInfo<InputCase>& info) {
                             return info.param.enabled ? "Enabled" : "Disabled";
                         });

}  // namespace
