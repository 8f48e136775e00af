/*
 * Checks that options sharing a parent act as one group: which is checked, which is the tab stop,
 * where the focus goes and when OnClick runs. A fixture shows two grouped options between two push
 * buttons, and its handlers record a snapshot of both options at each call. Parameterised tests
 * derive from it, drive the options by mouse, keys, accessibility or plain calls, and compare the
 * snapshots with the end state. The handlers are bound after the initial choice, so each test
 * starts with an empty record.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TRadioButton.h"
#include "active_window.h"

namespace {

// The policy is a set of bits: StrongFocus, for example, contains TabFocus, so the bit is tested
// rather than the whole value compared.
bool IsTabStop(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) != 0; }

// Clicks 8 pixels from the left edge, because the middle of an option can lie beyond a short
// caption.
void ClickWithMouse(QWidget& option) {
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(8, option.height() / 2));
}

void PressSpace(QWidget& option) {
    // The focus alone chooses nothing, as the focus tests below check, so a choice made here comes
    // from the key.
    option.setFocus();
    QTest::keyClick(&option, Qt::Key_Space);
}

// The "Toggle" action that a screen reader calls.
void ToggleByAssistiveTechnology(QWidget& option) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&option);
    // A failed ASSERT leaves only this helper; the calling test runs on, already marked as failed.
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// What an OnClick saw when it ran.
struct Seen {
    std::string option;
    bool minusChecked;
    bool plusChecked;
    bool minusTabStop;
    bool plusTabStop;
    // Lets whole vectors of snapshots be compared in one EXPECT_EQ, which checks the number and
    // order of calls as well.
    bool operator==(const Seen&) const = default;
    // GoogleTest finds this by argument type and uses it in failure messages. Each option's digits
    // are checked, then tab stop: {"Minus", true, false, true, false} prints as "Minus minus 11
    // plus 00".
    friend void PrintTo(const Seen& s, std::ostream* os) {
        *os << s.option << " minus " << s.minusChecked << s.minusTabStop << " plus "
            << s.plusChecked << s.plusTabStop;
    }
};

// The sign options of the window: "Minus" and "Plus" in one parent, "Plus"
// checked before the handlers are bound, between two buttons in the tab
// order. An option of another parent is checked too: it belongs to another
// group.
class RadioButtonTest : public testing::Test {
protected:
    void SetUp() override {
        top_.resize(360, 120);
        before_.setGeometry(8, 0, 60, 20);
        group_.setGeometry(16, 24, 345, 40);
        minus_.setGeometry(8, 8, 65, 17);
        minus_.setCaption("Minus");
        plus_.setGeometry(120, 8, 49, 17);
        plus_.setCaption("Plus");
        after_.setGeometry(8, 70, 60, 20);
        elsewhere_.setGeometry(8, 95, 80, 17);
        elsewhere_.setCaption("Elsewhere");
        // Both are checked before Record runs, so these choices leave seen_ empty.
        plus_.setChecked(true);
        elsewhere_.setChecked(true);
        Record(minus_, "Minus");
        Record(plus_, "Plus");
        // A fatal failure in SetUp makes GoogleTest skip the test body, whose focus checks need an
        // active window.
        ASSERT_TRUE(ShowActive(top_));
    }

    void Record(TRadioButton& option, const std::string& name) {
        // The name is captured by value because the parameter refers to a temporary string that is
        // gone when the handler runs; the option is a fixture member and can be held by reference.
        option.OnClick = [this, &option, name](QObject* sender) {
            EXPECT_EQ(sender, &option);
            seen_.push_back(
                {name, minus_.isChecked(), plus_.isChecked(), IsTabStop(minus_), IsTabStop(plus_)});
        };
    }

    void ExpectMinusChosenAlone() {
        // Exactly one entry is allowed, so a call from the unchecked sibling or a second call from
        // Minus would fail here.
        EXPECT_EQ(seen_, (std::vector<Seen>{{"Minus", true, false, true, false}}));
        EXPECT_TRUE(minus_.isChecked());
        EXPECT_FALSE(plus_.isChecked());
        EXPECT_TRUE(elsewhere_.isChecked());
    }

    // Parents are declared before their children, so the children are destroyed first and detach
    // themselves; otherwise a parent would delete members of this fixture. The order of creation
    // also gives the tab order.
    QWidget top_;
    QPushButton before_{"before", &top_};
    QWidget group_{&top_};
    TRadioButton minus_{&group_};
    TRadioButton plus_{&group_};
    QPushButton after_{"after", &top_};
    TRadioButton elsewhere_{&top_};
    std::vector<Seen> seen_;
};

TEST_F(RadioButtonTest, OnlyTheCheckedOptionIsATabStopFromTheStart) {
    EXPECT_FALSE(IsTabStop(minus_));
    EXPECT_TRUE(IsTabStop(plus_));
    EXPECT_TRUE(seen_.empty());
}

// The name becomes part of the test's name, so it must be unique in its list and consist of
// letters and digits.
struct ChoiceCase {
    const char* name;
    std::function<void(TRadioButton&)> choose;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

const ChoiceCase kChoices[] = {
    {"Mouse", [](TRadioButton& option) { ClickWithMouse(option); }},
    {"Space", [](TRadioButton& option) { PressSpace(option); }},
    {"Program", [](TRadioButton& option) { option.setChecked(true); }},
    {"Click", [](TRadioButton& option) { option.click(); }},
    {"Toggle", [](TRadioButton& option) { option.toggle(); }},
    {"AssistiveToggle", [](TRadioButton& option) { ToggleByAssistiveTechnology(option); }},
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would add a second Test base.
class RadioButtonChoiceTest : public RadioButtonTest,
                              public testing::WithParamInterface<ChoiceCase> {};

// Inside its OnClick the chosen option is already checked and the tab stop,
// and its sibling unchecked; the sibling runs nothing.
TEST_P(RadioButtonChoiceTest, ChoosingTheUncheckedOptionRunsItsOnClickLast) {
    GetParam().choose(minus_);

    ExpectMinusChosenAlone();
}

TEST_P(RadioButtonChoiceTest, ChoosingTheCheckedOptionRunsNothing) {
    // With "Toggle" this also shows that toggling cannot uncheck the chosen option and leave the
    // group without one.
    GetParam().choose(plus_);

    EXPECT_TRUE(seen_.empty());
    EXPECT_TRUE(plus_.isChecked());
    EXPECT_FALSE(minus_.isChecked());
}

INSTANTIATE_TEST_SUITE_P(Ways, RadioButtonChoiceTest, testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The two flags name the options at both ends of the move: true means Plus, false Minus.
// "PlusRightWraps" starts on Plus, the last option, and so expects Minus.
struct ArrowCase {
    const char* name;
    bool fromPlus;
    Qt::Key key;
    bool toPlus;
    friend void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }
};

class RadioButtonArrowTest : public RadioButtonTest,
                             public testing::WithParamInterface<ArrowCase> {};

// The arrows choose the previous or next option and move the focus onto it;
// at an end of the group they wrap round to the other end.
TEST_P(RadioButtonArrowTest, ArrowChoosesAndFocusesTheNeighbour) {
    TRadioButton& from = GetParam().fromPlus ? plus_ : minus_;
    TRadioButton& to = GetParam().toPlus ? plus_ : minus_;
    from.setChecked(true);
    from.setFocus();
    // Starting from Minus moves the choice away from Plus and records a call, which must not count
    // as the arrow's.
    seen_.clear();

    QTest::keyClick(&from, GetParam().key);

    EXPECT_TRUE(to.isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &to);
    ASSERT_EQ(seen_.size(), 1U);
    EXPECT_EQ(seen_[0].option, GetParam().toPlus ? "Plus" : "Minus");
    EXPECT_TRUE(elsewhere_.isChecked());
}

INSTANTIATE_TEST_SUITE_P(Keys, RadioButtonArrowTest,
                         testing::Values(ArrowCase{"PlusLeft", true, Qt::Key_Left, false},
                                         ArrowCase{"PlusUp", true, Qt::Key_Up, false},
                                         ArrowCase{"MinusRight", false, Qt::Key_Right, true},
                                         ArrowCase{"MinusDown", false, Qt::Key_Down, true},
                                         ArrowCase{"PlusRightWraps", true, Qt::Key_Right, false},
                                         ArrowCase{"MinusLeftWraps", false, Qt::Key_Left, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioButtonTest, ArrowOntoTheCheckedOptionOnlyMovesTheFocus) {
    // Separates focus from choice: Minus has the focus while Plus stays checked, so the arrow
    // lands on an option that has nothing to change.
    minus_.setFocus();

    QTest::keyClick(&minus_, Qt::Key_Right);

    EXPECT_TRUE(seen_.empty());
    EXPECT_TRUE(plus_.isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &plus_);
}

struct FocusCase {
    const char* name;
    std::function<void(TRadioButton&)> focus;
    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }
};

class RadioButtonFocusTest : public RadioButtonTest,
                             public testing::WithParamInterface<FocusCase> {};

// The focus on an unchecked option chooses nothing and does not take the
// group's tab stop away from the checked option.
TEST_P(RadioButtonFocusTest, FocusWithoutChoiceLeavesTheTabStopWithTheCheckedOption) {
    GetParam().focus(minus_);
    // Without the focus really on Minus, the rest would pass without testing anything.
    ASSERT_EQ(QApplication::focusWidget(), &minus_);

    // Leaves the group and enters it again with Tab, since that is when the tab stop decides which
    // option gets the focus.
    before_.setFocus();
    QTest::keyClick(&before_, Qt::Key_Tab);

    EXPECT_EQ(QApplication::focusWidget(), &plus_);
    EXPECT_FALSE(minus_.isChecked());
    EXPECT_TRUE(seen_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RadioButtonFocusTest,
    testing::Values(FocusCase{"Program", [](TRadioButton& option) { option.setFocus(); }},
                    FocusCase{"MousePressedAndDraggedOff",
                              [](TRadioButton& option) {
                                  // The press gives the focus; the release at y 60 is below the
                                  // 17-pixel option, so no click results.
                                  QTest::mousePress(&option, Qt::LeftButton, {}, QPoint(8, 8));
                                  QTest::mouseRelease(&option, Qt::LeftButton, {}, QPoint(8, 60));
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// Tab and Shift+Tab reach the group only at its checked option.
TEST_F(RadioButtonTest, TabReachesOnlyTheCheckedOption) {
    before_.setFocus();
    QTest::keyClick(&before_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &plus_);
    QTest::keyClick(&plus_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &after_);

    // Changes the choice while the focus is on the button after the group, so Shift+Tab must find
    // the tab stop moved to Minus.
    minus_.setChecked(true);
    QTest::keyClick(&after_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &minus_);
    QTest::keyClick(&minus_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &before_);
}

}  // namespace
