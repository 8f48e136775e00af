#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <ostream>
#include <string>

#include "TButton.h"
#include "active_window.h"

namespace {

// Two buttons of a window, shown and active; the first has the focus and both
// count their OnClick calls.
class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        top_.resize(200, 80);
        button_.setGeometry(24, 8, 137, 25);
        button_.setCaption("Zufallszahlen");
        other_.setGeometry(24, 40, 137, 25);
        other_.setCaption("Aufsteigend");
        button_.OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, &button_);
            ++clicks_;
        };
        other_.OnClick = [this](QObject*) { ++otherClicks_; };
        ASSERT_TRUE(ShowActive(top_, &button_));
    }

    QWidget top_;
    TButton button_{&top_};
    TButton other_{&top_};
    int clicks_ = 0;
    int otherClicks_ = 0;
};

TEST_F(ButtonTest, MouseClickRunsOnClickOnce) {
    QTest::mouseClick(&button_, Qt::LeftButton);

    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(otherClicks_, 0);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonKeyTest : public ButtonTest, public testing::WithParamInterface<KeyCase> {};

// Enter, Return and Space click the focused button; Escape clicks nothing, as
// there is no cancel button.
TEST_P(ButtonKeyTest, KeyOnTheFocusedButton) {
    QTest::keyClick(&button_, GetParam().key, GetParam().modifiers);

    EXPECT_EQ(clicks_, GetParam().clicks);
    EXPECT_EQ(otherClicks_, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, 1},
                                         KeyCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                         KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, 1},
                                         KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a dialog Qt makes an auto-default button the default one, which Return
// in any other control would click.
TEST(ButtonInDialog, IsNeitherDefaultNorClickedByReturnElsewhere) {
    QDialog dialog;
    QLineEdit field(&dialog);
    TButton button(&dialog);
    button.setGeometry(0, 30, 100, 25);
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };
    ASSERT_TRUE(ShowActive(dialog, &field));

    QTest::keyClick(&field, Qt::Key_Return);

    EXPECT_FALSE(button.isDefault());
    EXPECT_EQ(clicks, 0);
}

// Every click goes through Click, which a derived button replaces.
class CountingButton : public TButton {
public:
    using TButton::TButton;
    int overridden = 0;

protected:
    void Click() override { ++overridden; }
};

TEST_F(ButtonTest, EveryWayOfClickingGoesThroughClick) {
    CountingButton counting(&top_);
    counting.setGeometry(24, 40, 137, 25);
    int onClicks = 0;
    counting.OnClick = [&](QObject*) { ++onClicks; };
    counting.show();
    counting.setFocus();

    QTest::mouseClick(&counting, Qt::LeftButton);
    QTest::keyClick(&counting, Qt::Key_Return);
    QTest::keyClick(&counting, Qt::Key_Space);
    counting.click();

    EXPECT_EQ(counting.overridden, 4);
    EXPECT_EQ(onClicks, 0);
}

TEST_F(ButtonTest, TabMovesTheFocusToTheNextButton) {
    QTest::keyClick(&button_, Qt::Key_Tab);

    EXPECT_EQ(QApplication::focusWidget(), &other_);
}

// The buttons of ButtonTest, a third one with an access key and a field; the
// first button has the focus.
class AccessKeyPressTest : public ButtonTest {
protected:
    void SetUp() override {
        retry_.setGeometry(24, 72, 137, 25);
        retry_.setCaption("&Wiederholen");
        retry_.OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, &retry_);
            ++retryClicks_;
        };
        field_.setGeometry(24, 104, 137, 21);
        ButtonTest::SetUp();
    }

    TButton retry_{&top_};
    QLineEdit field_{&top_};
    int retryClicks_ = 0;
};

struct LetterCase {
    const char* name;
    bool onField;
    char key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
    friend void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.name; }
};

class AccessKeyLetterTest : public AccessKeyPressTest,
                            public testing::WithParamInterface<LetterCase> {};

// The access key's letter clicks its button before the key press returns:
// alone or with Shift while a button has the focus, with Alt from anywhere.
TEST_P(AccessKeyLetterTest, ClicksItsButtonAtOnce) {
    QWidget* target = GetParam().onField ? static_cast<QWidget*>(&field_) : &button_;
    target->setFocus();

    QTest::keyClick(target, GetParam().key, GetParam().modifiers);

    EXPECT_EQ(retryClicks_, GetParam().clicks);
    EXPECT_FALSE(retry_.isDown());
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(otherClicks_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AccessKeyLetterTest,
    testing::Values(LetterCase{"Letter", false, 'w', Qt::NoModifier, 1},
                    LetterCase{"ShiftLetter", false, 'W', Qt::ShiftModifier, 1},
                    LetterCase{"CapsLockLetter", false, 'W', Qt::NoModifier, 1},
                    LetterCase{"AltLetter", false, 'w', Qt::AltModifier, 1},
                    LetterCase{"ControlLetter", false, 'w', Qt::ControlModifier, 0},
                    LetterCase{"OtherLetter", false, 'x', Qt::NoModifier, 0},
                    LetterCase{"LetterInAField", true, 'w', Qt::NoModifier, 0},
                    LetterCase{"ShiftLetterInAField", true, 'W', Qt::ShiftModifier, 0},
                    LetterCase{"AltLetterInAField", true, 'w', Qt::AltModifier, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccessKeyPressTest, LetterInAFieldIsTyped) {
    field_.setFocus();

    QTest::keyClick(&field_, 'W', Qt::ShiftModifier);

    EXPECT_EQ(field_.text(), "W");
}

TEST_F(AccessKeyPressTest, LetterOfAHiddenOrDisabledButtonClicksNothing) {
    retry_.setEnabled(false);
    QTest::keyClick(&button_, 'w');
    retry_.setEnabled(true);
    retry_.hide();
    QTest::keyClick(&button_, 'w');

    EXPECT_EQ(retryClicks_, 0);
    EXPECT_EQ(QApplication::focusWidget(), &button_);
}

struct AccessKeyCase {
    const char* caption;
    QChar key;
    friend void PrintTo(const AccessKeyCase& c, std::ostream* os) { *os << c.caption; }
};

class AccessKeyTest : public testing::TestWithParam<AccessKeyCase> {};

TEST_P(AccessKeyTest, IsTheLowerCaseLetterAfterTheAmpersand) {
    TButton button;
    button.setCaption(QString::fromUtf8(GetParam().caption));

    EXPECT_EQ(button.accessKey(), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, AccessKeyTest,
    testing::Values(AccessKeyCase{"S&chließen", u'c'}, AccessKeyCase{"&Wiederholen", u'w'},
                    AccessKeyCase{"Zufallszahlen", QChar()}, AccessKeyCase{"", QChar()},
                    AccessKeyCase{"Ende&", QChar()}, AccessKeyCase{"A&&B", QChar()},
                    AccessKeyCase{"A&&&B", u'b'}, AccessKeyCase{"&&&Ölen", u'ö'},
                    AccessKeyCase{"&Erste &Zweite", u'e'}));

}  // namespace
