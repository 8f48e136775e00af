/*
 * Makes one random user event per call to Next(), carries it out at once with simulated mouse and
 * key input, and returns a text of what was done. Next() first looks at the current dimension to
 * choose between a due large fill, bringing the dimension back, and a draw from the weight table.
 * Events share the record event_, which some of them mark while they run, and they draw from one
 * dice object, so adding, dropping or reordering a draw changes the rest of a seed's run. Clicks,
 * Enter and access keys pass a guard first, so a skipped event sends no input.
 */
#include "monkey_events.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "fill_value.h"
#include "monkey_names.h"
#include "scroll_bar_parts.h"

namespace {

// Above this dimension the run brings the dimension back down before it runs
// another fill, except for the few large fills that it spreads over the run.
constexpr int kSmallDimension = 300;
// The due points divide the run into five equal parts: with 1000 events they are 200, 400, 600 and
// 800.
constexpr int kLargeFills = 4;

// The longest wait for the click that an access key sets off; the wait ends as soon as a click is
// recorded.
constexpr int kAccessKeyWaitMs = 1'000;

}  // namespace

// The form, dice and click record are held by reference and must outlive this object. The event
// count only sets the spacing of the large fills; it doesn't stop the run.
MonkeyEvents::MonkeyEvents(TForm1& form, MonkeyDice& dice, const ClickedButtons& clicked,
                           int eventCount)
    : form_(form), dice_(dice), clicked_(clicked), eventCount_(eventCount) {}

// Numbers should rise from 1, since the large fills fall due by number. A fill that falls due
// while the dimension is small waits until an event finds it large.
MonkeyEvent MonkeyEvents::Next(int number) {
    // Clears the marks of the previous event, because only the events that type or use an access
    // key set them.
    event_ = {};
    if (LargeDimension() && largeFills_ < kLargeFills &&
        number >= (largeFills_ + 1) * eventCount_ / (kLargeFills + 1)) {
        event_.description = LargeFill();
    } else if (LargeDimension() && dice_.Chance(70)) {
        // The other 30 percent go to the weighted events, so the window is also used normally at a
        // large dimension, with its fills skipped.
        event_.description = BringDimensionBack();
    } else {
        event_.description = WeightedEvent();
    }
    return event_;
}

std::string MonkeyEvents::WeightedEvent() {
    struct Weighted {
        int weight;
        Event event;
    };
    // The weights add up to 1000, matching the draw from 0 to 999, so each weight is a chance in
    // thousandths. A change to one weight needs a balancing change in another.
    static const Weighted kEventTable[] = {
        {302, &MonkeyEvents::ClickAnywhere},
        {250, &MonkeyEvents::ClickInControl},
        {80, &MonkeyEvents::Tab},
        {40, &MonkeyEvents::ShiftTab},
        {60, &MonkeyEvents::Enter},
        {20, &MonkeyEvents::Escape},
        {80, &MonkeyEvents::Arrow},
        {40, &MonkeyEvents::PageKey},
        {40, &MonkeyEvents::HomeOrEnd},
        {1, &MonkeyEvents::AltAccessKey},
        {60, &MonkeyEvents::TypeFillValue},
        {20, &MonkeyEvents::DragSearchedNumber},
        {7, &MonkeyEvents::DragDimension},
    };
    int pick = dice_.Uniform(0, 999);
    // Walks the table, taking off each weight that the draw passes. A draw of 560 leaves 258 after
    // the first entry and 8 after the second, which is below 80, so Tab runs.
    for (const Weighted& entry : kEventTable) {
        if (pick < entry.weight) {
            return (this->*entry.event)();
        }
        pick -= entry.weight;
    }
    // Not reached while the weights add up to 1000; with a smaller total, the highest draws would
    // end here.
    return "nothing";
}

// --- Clicks -------------------------------------------------------------------

std::string MonkeyEvents::ClickAnywhere() {
    return ClickAt(
        QPoint(dice_.Uniform(0, form_.width() - 1), dice_.Uniform(0, form_.height() - 1)));
}

// A point inside a randomly chosen control, so that small controls are hit as
// often as large areas.
std::string MonkeyEvents::ClickInControl() {
    const QList<QWidget*> controls = form_.Panel1->findChildren<QWidget*>();
    QWidget* control = controls.at(dice_.Pick(static_cast<std::size_t>(controls.size())));
    // A hidden control can't be clicked, so the event becomes a click anywhere, which draws a new
    // point.
    if (!control->isVisible()) {
        return ClickAnywhere();
    }
    const QPoint inside(dice_.Uniform(0, control->width() - 1),
                        dice_.Uniform(0, control->height() - 1));
    return ClickAt(control->mapTo(&form_, inside));
}

// Takes a point in the form's coordinates. Both kinds of random click end here, so the guards
// below cover them both.
std::string MonkeyEvents::ClickAt(QPoint point) {
    QWidget* target = form_.childAt(point);
    // No child lies at this point, so the form itself gets the click.
    if (!target) {
        target = &form_;
    }
    const std::string what = "click on " + NameOf(target) + " at " + PointText(point);
    if (target == form_.BitBtn1) {
        return "skipped " + what;
    }
    if (AvoidedLargeFill(target)) {
        return Skipped(what);
    }
    // The mouse event needs the point in the target's own coordinates, while the description keeps
    // the form's.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form_, point));
    return what;
}

// --- Keys -----------------------------------------------------------------------

std::string MonkeyEvents::Tab() { return PressKey(Qt::Key_Tab, Qt::NoModifier, "Tab"); }

std::string MonkeyEvents::ShiftTab() {
    return PressKey(Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab");
}

std::string MonkeyEvents::Escape() { return PressKey(Qt::Key_Escape, Qt::NoModifier, "Escape"); }

// Enter can press the focused button, so it passes the same guards as a click before any key is
// sent.
std::string MonkeyEvents::Enter() {
    QWidget* focus = FocusTarget();
    const std::string what = "Enter on " + NameOf(focus);
    if (focus == form_.BitBtn1) {
        return "skipped " + what;
    }
    if (AvoidedLargeFill(focus)) {
        return Skipped(what);
    }
    return dice_.Chance(50) ? PressKey(Qt::Key_Return, Qt::NoModifier, "Return")
                            : PressKey(Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter");
}

std::string MonkeyEvents::Arrow() {
    static const std::pair<Qt::Key, const char*> kArrows[] = {{Qt::Key_Left, "Left"},
                                                              {Qt::Key_Right, "Right"},
                                                              {Qt::Key_Up, "Up"},
                                                              {Qt::Key_Down, "Down"}};
    const auto& [key, name] = kArrows[dice_.Uniform(0, 3)];
    return PressKey(key, Qt::NoModifier, name);
}

std::string MonkeyEvents::PageKey() {
    return dice_.Chance(50) ? PressKey(Qt::Key_PageUp, Qt::NoModifier, "Page Up")
                            : PressKey(Qt::Key_PageDown, Qt::NoModifier, "Page Down");
}

std::string MonkeyEvents::HomeOrEnd() {
    return dice_.Chance(50) ? PressKey(Qt::Key_Home, Qt::NoModifier, "Home")
                            : PressKey(Qt::Key_End, Qt::NoModifier, "End");
}

std::string MonkeyEvents::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                   const std::string& name) {
    // Taken before the key is sent, so the description names the control that received the key,
    // even when Tab moves the focus on.
    QWidget* focus = FocusTarget();
    QTest::keyClick(focus, key, modifiers);
    return name + " on " + NameOf(focus);
}

// Alt with the access key of a button clicks that button through the window's
// shortcut.
std::string MonkeyEvents::AltAccessKey() {
    std::vector<TButton*> buttons;
    for (TButton* button : form_.findChildren<TButton*>()) {
        if (!button->accessKey().isNull() && button->isVisible() && button != form_.BitBtn1) {
            buttons.push_back(button);
        }
    }
    if (buttons.empty()) {
        return ClickAnywhere();
    }
    TButton* button = buttons.at(static_cast<std::size_t>(dice_.Pick(buttons.size())));
    const QString letter = QString(button->accessKey()).toUpper();
    QWidget* focus = FocusTarget();
    const std::string what = "Alt+" + Str(letter) + " on " + NameOf(focus);
    // Checked before the event is marked and counted, so a skipped access key leaves
    // accessKeyButton null and accessKeys_ unchanged.
    if (AvoidedLargeFill(button)) {
        return Skipped(what);
    }
    event_.accessKeyButton = button;
    ++accessKeys_;
    QTest::keyClick(focus, QKeySequence(letter)[0].key(), Qt::AltModifier);
    // The shortcut's click may come only after the event loop has run. The click record must be
    // cleared before each event, or an older click would end this wait at once.
    if (!QTest::qWaitFor([this] { return !clicked_.buttons().empty(); }, kAccessKeyWaitMs)) {
        return what + ", which clicked nothing in time";
    }
    return what;
}

// --- The fill value -----------------------------------------------------------

std::string MonkeyEvents::TypeFillValue() {
    TEdit* edit = form_.Edit1;
    if (!edit->isVisible()) {
        return ClickAnywhere();
    }
    std::string what;
    // Clicks only when the field lacks the focus, which puts the caret at a random place;
    // otherwise the caret and selection stay as the last event left them.
    if (QApplication::focusWidget() != edit) {
        const QPoint inside(dice_.Uniform(0, edit->width() - 1),
                            dice_.Uniform(0, edit->height() - 1));
        QTest::mouseClick(edit, Qt::LeftButton, {}, inside);
        what = "click into Edit1 at " + PointText(inside) + ", ";
    }
    what += EditFillValue(*edit);
    // Set even when the text ends up the same, for instance after Backspace in an empty field.
    event_.typed = true;
    return what + " -> " + Quoted(edit->text());
}

std::string MonkeyEvents::EditFillValue(TEdit& edit) {
    switch (dice_.Uniform(0, 3)) {
        case 0:
            // The selected text is replaced by what is typed. When the typed text is empty, the
            // old text stays and remains selected.
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            return "Ctrl+A, type " + TypeInto(edit);
        case 1:
            QTest::keyClick(&edit, Qt::Key_End);
            return "End, type " + TypeInto(edit);
        case 2:
            QTest::keyClick(&edit, Qt::Key_Home);
            return "Home, type " + TypeInto(edit);
        default: {
            // Deletes from wherever the caret is, or removes the selection with the first press.
            const int count = dice_.Uniform(1, 3);
            for (int i = 0; i < count; ++i) {
                QTest::keyClick(&edit, Qt::Key_Backspace);
            }
            return std::to_string(count) + " x Backspace";
        }
    }
}

std::string MonkeyEvents::TypeInto(TEdit& edit) {
    const std::string text = dice_.Chance(50) ? IntegerText() : PiecesText();
    QTest::keyClicks(&edit, QString::fromStdString(text));
    return '"' + text + '"';
}

// A text that makes an integer on its own.
std::string MonkeyEvents::IntegerText() {
    switch (dice_.Uniform(0, 2)) {
        case 0:
            return std::to_string(dice_.Uniform(-999, 999));
        case 1:
            // Leading spaces and a plus sign, as in "  +42", test that the parser accepts more
            // than bare digits.
            return "  +" + std::to_string(dice_.Uniform(0, 99));
        default: {
            std::ostringstream hex;
            // Gives lower-case hex digits after either prefix: 255 becomes "$ff" or "0xff".
            hex << (dice_.Chance(50) ? "$" : "0x") << std::hex << dice_.Uniform(0, 0xFFFF);
            return hex.str();
        }
    }
}

// Pieces of integers and of what is none, strung together.
std::string MonkeyEvents::PiecesText() {
    // The last piece is one above the largest signed 32-bit value, yet with "-" before it, it is
    // the smallest one. Other pieces can also join up, as "0", "x" and "F" do to give "0xF".
    static const char* const kPieces[] = {"0", "1",  "7", "42", "9", "-", "+", " ",         "$",
                                          "x", "0x", "F", "a",  "c", "w", "Z", "2147483648"};
    std::string text;
    // Zero pieces give an empty text, so nothing is typed.
    const int pieces = dice_.Uniform(0, 3);
    for (int i = 0; i < pieces; ++i) {
        text += kPieces[dice_.Pick(std::size(kPieces))];
    }
    return text;
}

// --- The scroll bars ------------------------------------------------------------

std::string MonkeyEvents::DragSearchedNumber() {
    return DragThumb(*form_.ScrollBar1, RandomX(*form_.ScrollBar1));
}

std::string MonkeyEvents::DragDimension() {
    return DragThumb(*form_.ScrollBar2, RandomX(*form_.ScrollBar2));
}

// Reaches 20 pixels past both ends of the bar, so drags that leave it are tried too.
int MonkeyEvents::RandomX(const QScrollBar& bar) { return dice_.Uniform(-20, bar.width() + 20); }

// Presses the middle of the thumb, moves in two steps at the same height and releases at the
// target. From x 50 to 150, the first move goes to 100.
std::string MonkeyEvents::DragThumb(TScrollBar& bar, int targetX) {
    const QPoint start = ThumbRect(bar).center();
    const QPoint end(targetX, start.y());
    const QPoint middle((start.x() + end.x()) / 2, start.y());
    QTest::mousePress(&bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(&bar, middle);
    QTest::mouseMove(&bar, end);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, end);
    return "drag the thumb of " + NameOf(&bar) + " from " + PointText(start) + " to " +
           PointText(end);
}

// Back to a small dimension: a drag to the left end, or Home and a few steps
// to the right.
std::string MonkeyEvents::BringDimensionBack() {
    TScrollBar& bar = *form_.ScrollBar2;
    if (dice_.Chance(50)) {
        return DragThumb(bar, -20);
    }
    const QPoint thumb = ThumbRect(bar).center();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, thumb);
    // Goes to the low end first, so that the few steps to the right start from there and not from
    // the large dimension.
    QTest::keyClick(&bar, Qt::Key_Home);
    const int steps = dice_.Uniform(0, 20);
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(&bar, Qt::Key_Right);
    }
    return "click the thumb of ScrollBar2 at " + PointText(thumb) + ", Home, " +
           std::to_string(steps) + " x Right";
}

// A fill at the large dimension that the run has reached.
std::string MonkeyEvents::LargeFill() {
    // These clicks bypass AvoidedLargeFill() on purpose, as it would refuse them at this
    // dimension. Button3 joins only in the stage in which its press can fill.
    std::vector<TButton*> fills = {form_.Button1, form_.Button2, form_.Button4, form_.BitBtn2};
    if (SameValueStage == TSameValueStage::Open) {
        fills.push_back(form_.Button3);
    }
    TButton* button = fills.at(static_cast<std::size_t>(dice_.Pick(fills.size())));
    // This count also selects the next due point, so raising it puts off the next large fill.
    ++largeFills_;
    QTest::mouseClick(button, Qt::LeftButton);
    return "large fill: click on " + NameOf(button) + " at dimension " + std::to_string(Dimension);
}

// --- What the events look at --------------------------------------------------

bool MonkeyEvents::LargeDimension() const { return Dimension > kSmallDimension; }

// Whether a press on the control would run a fill that the run avoids at a
// large dimension. A fill value that will be refused fills nothing.
bool MonkeyEvents::AvoidedLargeFill(const QWidget* control) const {
    const TForm1& f = form_;
    // Button3 counts only when its stage is open and its text parses. The test is whether there is
    // a value, so a fill with 0 counts as well.
    const bool fill = control == f.Button1 || control == f.Button2 || control == f.Button4 ||
                      control == f.BitBtn2 ||
                      (control == f.Button3 && SameValueStage == TSameValueStage::Open &&
                       ParsedFillValue(f.Edit1->text()));
    // The limit itself is still small: a fill runs at dimension 300 and is avoided at 301.
    return fill && LargeDimension();
}

std::string MonkeyEvents::Skipped(const std::string& what) const {
    return "skipped at dimension " + std::to_string(Dimension) + ": " + what;
}

// Key events need a widget to go to, so the form stands in when nothing has the focus.
QWidget* MonkeyEvents::FocusTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &form_;
}
