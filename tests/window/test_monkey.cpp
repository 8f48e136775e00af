// A long run of random user events on the main window: clicks anywhere, the
// keyboard, typing into the fill-value field and thumb drags. After every
// event the window has to agree with itself, with the test array and with a
// model of what the last command does. A failure names the seed, the event
// and the events that led to it.

#include <QKeySequence>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "Colours.h"
#include "main_window_fixture.h"
#include "message_box_catcher.h"

namespace {

// The length of the run also spaces out the large fills in RunEvent, so changing it moves their
// thresholds. The last checks of the test want a run long enough to meet rare events such as the
// access keys.
constexpr int kEvents = 20'000;
constexpr std::uint32_t kDefaultSeed = 20'240'611;

// Above this dimension the run brings the dimension back down before it
// runs another fill, except for the few large fills that it spreads over
// the run.
constexpr int kSmallDimension = 300;
// The test ends by demanding exactly this many large fills, so a higher count needs enough events
// at a large dimension to fit them in.
constexpr int kLargeFills = 4;

// Lists up to this length are compared line by line after every event;
// longer ones at their ends and at sampled lines.
constexpr int kWholeListLines = 2'000;
// These draws come from the same generator as the events. Another number here therefore gives a
// different run for the same seed as soon as a list is longer than kWholeListLines.
constexpr int kSampledLines = 200;

// How many events a failure report shows, the failing one included.
constexpr std::size_t kTrailLength = 12;
// An upper limit for the wait, which ends as soon as the click arrives. It is spent in full when
// the access key clicks nothing.
constexpr int kAccessKeyWaitMs = 1'000;

// Random clicks land on labels and frames that take no click, and QTest
// warns about each of them.
QtMessageHandler previousMessageHandler = nullptr;

// Qt takes a plain function pointer as message handler, so the handler to pass on to sits in a
// namespace variable and not in the fixture. Everything but this one kind of warning goes through
// unchanged.
void DropUnacceptedClickWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtWarningMsg && message.contains("not accepted by receiving widget")) {
        return;
    }
    previousMessageHandler(type, context, message);
}

// Without the variable the run uses the default seed, so it is the same run each time. A text that
// doesn't start with a number gives 0, because strtoul reports no error here.
std::uint32_t MonkeySeed() {
    const char* text = std::getenv("MONKEY_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}

std::string Str(const QString& text) { return text.toStdString(); }

std::string Quoted(const QString& text) { return '"' + Str(text) + '"'; }

std::string PointText(QPoint point) {
    return '(' + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ')';
}

// Gives a name that can be found in the form even for Qt's inner widgets. These have no name or
// one that starts with "qt_", so the class name stands in, with the parent's name before it. A
// viewport of class QWidget inside ListBox1 reads "ListBox1/QWidget". The recursion ends at a
// widget with a name of its own or without a parent.
std::string NameOf(const QWidget* widget) {
    std::string name = Str(widget->objectName());
    if (name.empty() || name.starts_with("qt_")) {
        name = widget->metaObject()->className();
        if (widget->parentWidget()) {
            name = NameOf(widget->parentWidget()) + '/' + name;
        }
    }
    // The caption is part of the name because Button3 has a different one in each stage, so the
    // report also tells which of its two jobs it was about to do or had just done.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        name += ' ' + Quoted(button->text());
    }
    return name;
}

// The thumb of a scroll bar, in the bar's coordinates.
QRect ThumbRect(const QScrollBar& bar) {
    // QScrollBar keeps its own initStyleOption protected, so the option is filled by hand. The
    // style works out the thumb from these values; a field left out would give a rectangle beside
    // the real thumb, and a press there would page instead of dragging.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    // The position is where the thumb stands, the value what the bar last reported. The two can
    // differ while a bar without tracking is being dragged.
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                       &bar);
}

// Turns a refusal into an empty result, so that the checks can predict whether Button3 will fill
// or refuse. A caller that tests the result asks whether there is a number, so the text "0" counts
// as a fill value.
std::optional<std::int32_t> Parsed(const QString& text) {
    try {
        return ParseInteger(Str(text));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// The text goes in exactly as typed, blanks included, since the box is compared character by
// character. Str yields UTF-8, so the "ü" of this literal has to be UTF-8 as well.
std::string ExpectedRefusal(const QString& text) {
    return "'" + Str(text) + "' ist kein gültiger Integerwert.";
}

// The list and the positions of the test array that a check looks at, with
// the values they held. While every line shows the value at its position,
// the lines stay as they were exactly when these values do.
struct ListState {
    int count = 0;
    // -1 means that no line is selected.
    int itemIndex = -1;
    int topIndex = 0;
    // Pairs of position and value. In a long list a position can occur twice, as the samples are
    // drawn independently; that costs a repeated comparison and nothing more.
    std::vector<std::pair<int, std::int32_t>> values;
};

// What the window showed before an event, for the checks after it.
struct Before {
    // The stage and the fill text are kept because a press of Button3 changes the stage before the
    // checks run. What the press should have done follows from the state it met, not from the one
    // it left.
    TSameValueStage stage;
    QString fillText;
    // The number of boxes caught so far. The difference after the event is what that event brought
    // up.
    std::size_t boxes;
    ListState list;
};

// The test loop takes a Before, clears the notes of the last event and lets RunEvent choose and
// carry out the next one. Signal connections note in clicked_ which buttons it clicked, however it
// reached them. Violation then moves the model (testenShown_ and listed_) on by that command and
// compares the window, the globals and the test array with it. The event methods return a text for
// the report, the check methods an empty string when nothing is broken. Events and sampling share
// random_, so the order of the draws is part of what a seed stands for.
class MonkeyTest : public MainWindowTest {
protected:
    using Event = std::string (MonkeyTest::*)();

    // The handler goes in before the base set-up, so warnings raised there pass through it too.
    // The rest needs the form, which is there after the base set-up. RandomSeed is set from the
    // run's seed so that one number goes with the whole run.
    void SetUp() override {
        previousMessageHandler = qInstallMessageHandler(DropUnacceptedClickWarnings);
        MainWindowTest::SetUp();
        RandomSeed = seed_;
        for (TButton* button : form().findChildren<TButton*>()) {
            // The clicked signal comes for the mouse, the keyboard and access keys alike, so the
            // checks learn the real command instead of guessing it from the event. The button as
            // context object ends the connection together with the button.
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [this, button] { clicked_.push_back(button); });
        }
    }

    // The reverse order of SetUp: the base takes the window down while the filter is still in
    // place, then the former handler comes back for later tests.
    void TearDown() override {
        MainWindowTest::TearDown();
        qInstallMessageHandler(previousMessageHandler);
    }

    // One random event, carried out; what it was, for the report.
    std::string RunEvent(int number) {
        // At a large dimension a due large fill comes first, then a 70 percent chance of going
        // back to a small one. The remaining 30 percent fall through to the ordinary events, so
        // the window is also used while the dimension is large.
        if (LargeDimension()) {
            // With 20,000 events and 4 fills the thresholds are events 4,000, 8,000, 12,000 and
            // 16,000. A fill waits for the first event past its threshold that finds a large
            // dimension. If that is event 9,000, the first two are both due and run at 9,000 and
            // 9,001, provided the dimension stays large.
            if (largeFills_ < kLargeFills &&
                number >= (largeFills_ + 1) * kEvents / (kLargeFills + 1)) {
                return LargeFill();
            }
            if (Chance(70)) {
                return BringDimensionBack();
            }
        }
        struct Weighted {
            int weight;
            Event event;
        };
        // The weights add up to 1,000, the range of the pick below, so each is a share in
        // thousandths. A new entry has to take its weight from the others; what goes beyond 1,000
        // would never be picked. DragDimension is rare because a large dimension slows the run
        // down.
        static const Weighted kEventTable[] = {
            {302, &MonkeyTest::ClickAnywhere},
            {250, &MonkeyTest::ClickInControl},
            {80, &MonkeyTest::Tab},
            {40, &MonkeyTest::ShiftTab},
            {60, &MonkeyTest::Enter},
            {20, &MonkeyTest::Escape},
            {80, &MonkeyTest::Arrow},
            {40, &MonkeyTest::PageKey},
            {40, &MonkeyTest::HomeOrEnd},
            {1, &MonkeyTest::AltAccessKey},
            {60, &MonkeyTest::TypeFillValue},
            {20, &MonkeyTest::DragSearchedNumber},
            {7, &MonkeyTest::DragDimension},
        };
        // Walks the table and takes off each weight that the pick passes. A pick of 560 becomes
        // 258 after the first entry and 8 after the second, and 8 is below 80, so the event is
        // Tab.
        int pick = Uniform(0, 999);
        for (const Weighted& entry : kEventTable) {
            if (pick < entry.weight) {
                return (this->*entry.event)();
            }
            pick -= entry.weight;
        }
        // Reached when the weights add up to less than 1,000.
        return "nothing";
    }

    // --- The events ---------------------------------------------------------

    std::string ClickAnywhere() {
        return ClickAt(QPoint(Uniform(0, form().width() - 1), Uniform(0, form().height() - 1)));
    }

    // A point inside a randomly chosen control, so that small controls are hit
    // as often as large areas.
    std::string ClickInControl() {
        // The search goes through all levels below Panel1, so inner widgets of a control are
        // candidates too. Panel1 must have at least one child, or Pick has no valid range.
        const QList<QWidget*> controls = form().Panel1->findChildren<QWidget*>();
        QWidget* control = controls.at(Pick(static_cast<std::size_t>(controls.size())));
        // A hidden control can't take a click, for example Edit1 while the stage is closed. The
        // event then falls back to a random point, so it isn't lost.
        if (!control->isVisible()) {
            return ClickAnywhere();
        }
        const QPoint inside(Uniform(0, control->width() - 1), Uniform(0, control->height() - 1));
        // The point goes back to form coordinates and through ClickAt, so the skip rules hold here
        // too and the click lands on whatever child really lies at that point.
        return ClickAt(control->mapTo(&form(), inside));
    }

    std::string ClickAt(QPoint point) {
        QWidget* target = form().childAt(point);
        // childAt gives null where no child lies; the click then goes to the form itself.
        if (!target) {
            target = &form();
        }
        // The text is made before the click, because the click can change the caption that NameOf
        // reads.
        const std::string what = "click on " + NameOf(target) + " at " + PointText(point);
        // This button closes the window, which would end the run. The test checks at the end that
        // it was not clicked.
        if (target == form().BitBtn1) {
            return "skipped " + what;
        }
        if (AvoidedLargeFill(target)) {
            return "skipped at dimension " + std::to_string(Dimension) + ": " + what;
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&form(), point));
        return what;
    }

    std::string Tab() { return PressKey(Qt::Key_Tab, Qt::NoModifier, "Tab"); }
    std::string ShiftTab() { return PressKey(Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"); }
    std::string Escape() { return PressKey(Qt::Key_Escape, Qt::NoModifier, "Escape"); }

    // Enter can press the focused button, so it needs the same two guards as a click. Tab can
    // bring the focus to BitBtn1 or to a fill button at a large dimension.
    std::string Enter() {
        QWidget* focus = FocusTarget();
        const std::string what = "Enter on " + NameOf(focus);
        if (focus == form().BitBtn1) {
            return "skipped " + what;
        }
        if (AvoidedLargeFill(focus)) {
            return "skipped at dimension " + std::to_string(Dimension) + ": " + what;
        }
        // Qt has separate key codes for the main Return key and the Enter key of the keypad, so
        // both are tried.
        return Chance(50) ? PressKey(Qt::Key_Return, Qt::NoModifier, "Return")
                          : PressKey(Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter");
    }

    std::string Arrow() {
        static const std::pair<Qt::Key, const char*> kArrows[] = {{Qt::Key_Left, "Left"},
                                                                  {Qt::Key_Right, "Right"},
                                                                  {Qt::Key_Up, "Up"},
                                                                  {Qt::Key_Down, "Down"}};
        const auto& [key, name] = kArrows[Uniform(0, 3)];
        return PressKey(key, Qt::NoModifier, name);
    }

    std::string PageKey() {
        return Chance(50) ? PressKey(Qt::Key_PageUp, Qt::NoModifier, "Page Up")
                          : PressKey(Qt::Key_PageDown, Qt::NoModifier, "Page Down");
    }

    std::string HomeOrEnd() {
        return Chance(50) ? PressKey(Qt::Key_Home, Qt::NoModifier, "Home")
                          : PressKey(Qt::Key_End, Qt::NoModifier, "End");
    }

    std::string PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const std::string& name) {
        // The focus is read before the key goes out, because a key such as Tab moves it. The
        // report thus names the widget that got the key.
        QWidget* focus = FocusTarget();
        QTest::keyClick(focus, key, modifiers);
        return name + " on " + NameOf(focus);
    }

    // Alt with the access key of a button clicks that button through the
    // window's shortcut. The closing button's key stays out of the run.
    std::string AltAccessKey() {
        std::vector<TButton*> buttons;
        for (TButton* button : form().findChildren<TButton*>()) {
            if (!button->accessKey().isNull() && button->isVisible() && button != form().BitBtn1) {
                buttons.push_back(button);
            }
        }
        if (buttons.empty()) {
            return ClickAnywhere();
        }
        TButton* button = buttons.at(static_cast<std::size_t>(Pick(buttons.size())));
        // QKeySequence turns the letter into the key code that keyClick needs further down.
        const QString letter = QString(button->accessKey()).toUpper();
        QWidget* focus = FocusTarget();
        const std::string what = "Alt+" + Str(letter) + " on " + NameOf(focus);
        // The skip comes before accessKeyButton_ is set. Otherwise Violation would wait for a
        // click from a key that was not sent.
        if (AvoidedLargeFill(button)) {
            return "skipped at dimension " + std::to_string(Dimension) + ": " + what;
        }
        // Tells Violation which button has to be the one clicked by this event.
        accessKeyButton_ = button;
        ++accessKeys_;
        QTest::keyClick(focus, QKeySequence(letter)[0].key(), Qt::AltModifier);
        // The click may come after the key event has returned, so the event loop runs until it
        // shows up. On a timeout the text says so, and Violation then reports the missing click as
        // a failure.
        if (!QTest::qWaitFor([this] { return !clicked_.empty(); }, kAccessKeyWaitMs)) {
            return what + ", which clicked nothing in time";
        }
        return what;
    }

    std::string TypeFillValue() {
        TEdit* edit = form().Edit1;
        if (!edit->isVisible()) {
            return ClickAnywhere();
        }
        std::string what;
        // The click is left out when the field already has the focus, so the cursor and the
        // selection of the last typing event remain and the next one edits from there.
        if (QApplication::focusWidget() != edit) {
            const QPoint inside(Uniform(0, edit->width() - 1), Uniform(0, edit->height() - 1));
            QTest::mouseClick(edit, Qt::LeftButton, {}, inside);
            what = "click into Edit1 at " + PointText(inside) + ", ";
        }
        what += EditFillValue(*edit);
        // Allows Edit1 to differ from before in CommandViolation. The fallback to ClickAnywhere
        // leaves it false, as nothing was typed.
        typed_ = true;
        return what + " -> " + Quoted(edit->text());
    }

    // Replaces the text, adds to its end, adds to its start or deletes before the cursor. TypeInto
    // can type nothing at all; after Ctrl+A the old text then stays, merely selected, and a
    // Backspace in the next typing event can remove it in one go.
    std::string EditFillValue(TEdit& edit) {
        switch (Uniform(0, 3)) {
            case 0:
                QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
                return "Ctrl+A, type " + TypeInto(edit);
            case 1:
                QTest::keyClick(&edit, Qt::Key_End);
                return "End, type " + TypeInto(edit);
            case 2:
                QTest::keyClick(&edit, Qt::Key_Home);
                return "Home, type " + TypeInto(edit);
            default: {
                const int count = Uniform(1, 3);
                for (int i = 0; i < count; ++i) {
                    QTest::keyClick(&edit, Qt::Key_Backspace);
                }
                return std::to_string(count) + " x Backspace";
            }
        }
    }

    std::string TypeInto(TEdit& edit) {
        // Both kinds are added to what the field holds unless it was selected before. An integer
        // can so become part of something else: "12" with "-5" at its end reads "12-5". Whether
        // the result is a number is left to Parsed.
        const std::string text = Chance(50) ? IntegerText() : PiecesText();
        QTest::keyClicks(&edit, QString::fromStdString(text));
        return '"' + text + '"';
    }

    // A text that makes an integer on its own.
    std::string IntegerText() {
        switch (Uniform(0, 2)) {
            case 0:
                return std::to_string(Uniform(-999, 999));
            case 1:
                return "  +" + std::to_string(Uniform(0, 99));
            default: {
                std::ostringstream hex;
                // std::hex writes small letters, so 255 comes out as "$ff" or "0xff".
                hex << (Chance(50) ? "$" : "0x") << std::hex << Uniform(0, 0xFFFF);
                return hex.str();
            }
        }
    }

    // Pieces of integers and of what is none, strung together.
    std::string PiecesText() {
        // "2147483648" is one more than the largest 32-bit integer, while "-" before it gives
        // exactly the smallest. The pieces so reach both sides of the limit.
        static const char* const kPieces[] = {"0", "1",  "7", "42", "9", "-", "+", " ",         "$",
                                              "x", "0x", "F", "a",  "c", "w", "Z", "2147483648"};
        std::string text;
        // No pieces at all give an empty text, which lets the field stay empty after Backspace
        // events.
        const int pieces = Uniform(0, 3);
        for (int i = 0; i < pieces; ++i) {
            text += kPieces[Pick(std::size(kPieces))];
        }
        return text;
    }

    std::string DragSearchedNumber() {
        return DragThumb(*form().ScrollBar1, RandomX(*form().ScrollBar1));
    }
    std::string DragDimension() {
        return DragThumb(*form().ScrollBar2, RandomX(*form().ScrollBar2));
    }

    // The target may lie up to 20 pixels beyond either end, so drags past the ends of the range
    // occur as well.
    int RandomX(const QScrollBar& bar) { return Uniform(-20, bar.width() + 20); }

    // Presses the centre of the thumb, moves in two steps and releases at the target, on one
    // height throughout. From x 50 to -20 the pointer passes 15, so the bar sees a movement and
    // not just a jump to the end.
    std::string DragThumb(TScrollBar& bar, int targetX) {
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

    // Back to a small dimension: a drag to the left end, or Home and a few
    // steps to the right.
    std::string BringDimensionBack() {
        TScrollBar& bar = *form().ScrollBar2;
        if (Chance(50)) {
            // 20 pixels left of the bar, which takes the thumb to the left end.
            return DragThumb(bar, -20);
        }
        const QPoint thumb = ThumbRect(bar).center();
        // The press is on the thumb because one beside it would page the bar. The keys then go
        // straight to the bar.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, thumb);
        QTest::keyClick(&bar, Qt::Key_Home);
        const int steps = Uniform(0, 20);
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(&bar, Qt::Key_Right);
        }
        return "click the thumb of ScrollBar2 at " + PointText(thumb) + ", Home, " +
               std::to_string(steps) + " x Right";
    }

    // A fill at the large dimension that the run has reached.
    std::string LargeFill() {
        TForm1& f = form();
        // Button3 joins the choice in the open stage alone, since in the closed one it opens the
        // stage and fills nothing.
        std::vector<TButton*> fills = {f.Button1, f.Button2, f.Button4, f.BitBtn2};
        if (SameValueStage == TSameValueStage::Open) {
            fills.push_back(f.Button3);
        }
        TButton* button = fills.at(static_cast<std::size_t>(Pick(fills.size())));
        ++largeFills_;
        // Presses directly and not through ClickAt, which would skip a fill at this dimension.
        Click(button);
        return "large fill: click on " + NameOf(button) + " at dimension " +
               std::to_string(Dimension);
    }

    // --- Helpers for the events -----------------------------------------------

    bool LargeDimension() const { return Dimension > kSmallDimension; }

    // Whether a press on the control would run a fill that the run avoids at
    // a large dimension. A fill value that will be refused fills nothing.
    bool AvoidedLargeFill(const QWidget* control) {
        TForm1& f = form();
        // Button5 is absent because it searches the array without filling it. For Button3 the
        // stage and the text of the field decide together, in the same way as in Expect.
        const bool fill = control == f.Button1 || control == f.Button2 || control == f.Button4 ||
                          control == f.BitBtn2 ||
                          (control == f.Button3 && SameValueStage == TSameValueStage::Open &&
                           Parsed(f.Edit1->text()));
        // A dimension of exactly 300 is still small; 301 is the first large one.
        return fill && LargeDimension();
    }

    QWidget* FocusTarget() {
        QWidget* focus = QApplication::focusWidget();
        // Without a focused widget the key goes to the form, so the event still takes place.
        return focus ? focus : &form();
    }

    // An index into a container of this many elements, which must not be empty.
    int Pick(std::size_t count) { return Uniform(0, static_cast<int>(count) - 1); }

    // Both ends belong to the range, and low must not be above high. The standard fixes the
    // numbers of mt19937 but leaves the method of the distribution to the library, so a seed
    // repeats its run with the same standard library.
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    // The draw is 0 to 99, so 70 accepts 0 to 69 and 100 accepts everything.
    bool Chance(int percent) { return Uniform(0, 99) < percent; }

    // --- The checks ------------------------------------------------------------

    ListState ListNow() {
        const TListBox& list = *form().ListBox1;
        ListState state{list.count(), list.itemIndex(), list.topIndex(), {}};
        const auto add = [&](int k) {
            // Line k of the list belongs to position k of the array. The value comes from the
            // array; ListViolation compares it with the text of the line.
            state.values.emplace_back(k, TestArray[static_cast<std::size_t>(k)]);
        };
        if (state.count <= kWholeListLines) {
            for (int k = 0; k < state.count; ++k) {
                add(k);
            }
        } else {
            // The first and last lines are included whatever the samples hit, as a wrong length or
            // offset shows there first.
            add(0);
            add(state.count - 1);
            for (int i = 0; i < kSampledLines; ++i) {
                add(Uniform(0, state.count - 1));
            }
        }
        return state;
    }

    Before Take() {
        return {SameValueStage, form().Edit1->text(), catcher_.boxes().size(), ListNow()};
    }

    // What the event broke, or nothing.
    std::string Violation(const Before& before) {
        // The rest of the checks assume one command at most per event, so two clicks are reported
        // at once.
        if (clicked_.size() > 1) {
            return "one event clicked " + std::to_string(clicked_.size()) + " buttons";
        }
        TButton* command = clicked_.empty() ? nullptr : clicked_.front();
        // This comes before Expect, so a wrong button is reported as such and not as a later
        // mismatch with a model that followed it.
        if (accessKeyButton_ && command != accessKeyButton_) {
            return "the access key of " + NameOf(accessKeyButton_) + " clicked " +
                   (command ? NameOf(command) : std::string("nothing"));
        }
        // The model has to move on first, because StageViolation and ListViolation compare with
        // testenShown_ and listed_.
        Expect(command, before);
        // The general checks come before those of the command, which build on them: TestViolation,
        // for one, parses the text of Edit2 that InputsViolation has just verified. The first
        // break found is the one reported.
        for (const auto& check : {&MonkeyTest::WindowViolation, &MonkeyTest::InputsViolation,
                                  &MonkeyTest::StageViolation, &MonkeyTest::ListViolation}) {
            std::string broken = (this->*check)();
            if (!broken.empty()) {
                return broken;
            }
        }
        return CommandViolation(command, before);
    }

    // What the command of the event makes of "Testen" and of the list.
    void Expect(TButton* command, const Before& before) {
        TForm1& f = form();
        if (command) {
            ++commands_[Str(command->objectName())];
        }
        if (command == f.Button1 || command == f.Button2 || command == f.Button4) {
            testenShown_ = true;
            // The list keeps this length when the dimension changes later, until another fill. The
            // model therefore stores the number instead of comparing the list with Dimension.
            listed_ = Dimension;
        } else if (command == f.BitBtn2) {
            testenShown_ = false;
            listed_ = Dimension;
        } else if (command == f.Button3 && before.stage == TSameValueStage::Closed) {
            testenShown_ = false;
        } else if (command == f.Button3 && Parsed(before.fillText)) {
            testenShown_ = true;
            listed_ = Dimension;
        }
    }

    std::string WindowViolation() {
        if (!form().isVisible()) {
            return "the window closed";
        }
        if (Form1 != &form()) {
            return "Form1 is no longer the window";
        }
        if (QApplication::activeWindow() != &form()) {
            return "the window is no longer active";
        }
        return {};
    }

    std::string InputsViolation() {
        TForm1& f = form();
        // Equal states mean that both options are checked or neither is.
        if (f.RadioButton1->isChecked() == f.RadioButton2->isChecked()) {
            return "not exactly one sign option is checked";
        }
        // The sign is there for zero as well, so position 0 with RadioButton2 checked has to read
        // "+0".
        const QString sign = f.RadioButton2->isChecked() ? "+" : "-";
        const QString searched =
            sign + QString::fromStdString(DecimalText(f.ScrollBar1->position()));
        if (f.Edit2->text() != searched) {
            return "Edit2 shows " + Quoted(f.Edit2->text()) + ", not " + Quoted(searched);
        }
        // The position of ScrollBar2 is taken as the source; the two texts, the upper end of
        // ScrollBar1 and the global Dimension have to follow it.
        const int dimension = f.ScrollBar2->position();
        const QString text = QString::fromStdString(DecimalText(dimension));
        if (f.Edit4->text() != text || f.Label3->caption() != text) {
            return "Edit4 " + Quoted(f.Edit4->text()) + " and Label3 " +
                   Quoted(f.Label3->caption()) + " differ from the dimension " + Str(text);
        }
        if (f.ScrollBar1->max() != dimension || Dimension != dimension) {
            return "ScrollBar1 max " + std::to_string(f.ScrollBar1->max()) + " and Dimension " +
                   std::to_string(Dimension) + " differ from " + Str(text);
        }
        return {};
    }

    std::string StageViolation() {
        TForm1& f = form();
        const bool open = SameValueStage == TSameValueStage::Open;
        const QString caption = open ? "Füllen" : "Gleiche Elemente";
        if (f.Edit1->isVisible() != open || f.Button3->caption() != caption) {
            return std::string("stage ") + (open ? "Open" : "Closed") + " with Edit1 " +
                   (f.Edit1->isVisible() ? "visible" : "hidden") + " and Button3 " +
                   Quoted(f.Button3->caption());
        }
        if (f.Button5->isVisible() != testenShown_) {
            // The model and the window disagree here, so the message names the opposite of what
            // the model expects.
            return std::string("Testen is ") + (testenShown_ ? "hidden" : "visible");
        }
        return {};
    }

    std::string ListViolation() {
        const ListState list = ListNow();
        if (list.count != listed_) {
            return "the list holds " + std::to_string(list.count) + " lines, not " +
                   std::to_string(listed_);
        }
        if (list.itemIndex < -1 || list.itemIndex >= list.count) {
            return "selected line " + std::to_string(list.itemIndex) + " outside the list";
        }
        const TListBox& box = *form().ListBox1;
        for (const auto& [k, value] : list.values) {
            // Compared with the array as it is now, so a change of the array that didn't reach the
            // list shows up here as well.
            if (Str(box.line(k)) != DecimalText(value)) {
                return "line " + std::to_string(k) + " reads " + Quoted(box.line(k)) +
                       " but position " + std::to_string(k) + " holds " + std::to_string(value);
            }
        }
        return {};
    }

    std::string CommandViolation(TButton* command, const Before& before) {
        // Commands must leave the fill text alone, and that includes a fill, a refusal and the
        // change of stage.
        if (!typed_ && form().Edit1->text() != before.fillText) {
            return "Edit1 changed from " + Quoted(before.fillText) + " without typing";
        }
        const std::size_t boxes = catcher_.boxes().size() - before.boxes;
        TForm1& f = form();
        // A press in the open stage is the one command that may bring up a box, so it is judged
        // before the check below forbids boxes.
        if (command == f.Button3 && before.stage == TSameValueStage::Open) {
            return SameValueViolation(before, boxes);
        }
        if (boxes != 0) {
            return "an error box " + Quoted(catcher_.boxes().back().text) + " after " +
                   (command ? NameOf(command) : std::string("no command"));
        }
        if (command == f.Button1 || command == f.Button2 || command == f.Button4 ||
            command == f.BitBtn2) {
            return FillViolation(command);
        }
        if (command == f.Button3) {
            if (SameValueStage != TSameValueStage::Open) {
                return "the first press left the stage closed";
            }
            // The first press opens the stage and does nothing else, so even the selection and the
            // scroll position have to stay.
            return ListKept(before);
        }
        if (command == f.Button5) {
            const std::string broken = TestViolation();
            if (!broken.empty()) {
                return broken;
            }
        }
        // Reached by Button5 and by events without a command. Clicks and keys in the list may
        // rightly move its selection or scroll it, so just the lines are compared.
        return ListLinesKept(before);
    }

    std::string SameValueViolation(const Before& before, std::size_t boxes) {
        // The text from before the press decides between the two outcomes: a number has to fill
        // and close the stage, anything else has to bring up one box and leave stage and list as
        // they were.
        const std::optional<std::int32_t> value = Parsed(before.fillText);
        if (value) {
            if (boxes != 0) {
                return "an error box " + Quoted(catcher_.boxes().back().text) + " for " +
                       Quoted(before.fillText);
            }
            ++sameValueFills_;
            if (SameValueStage != TSameValueStage::Closed) {
                return "a same-value fill left the stage open";
            }
            const std::string broken = FilledList();
            // The value is dereferenced inside the branch that has one, so the fill is checked
            // against the number that was typed.
            return broken.empty() ? PositionsHold(*value, "the same-value fill") : broken;
        }
        ++refusals_;
        if (boxes != 1) {
            return std::to_string(boxes) + " error boxes for a refused fill value";
        }
        const MessageBoxCatcher::Box& box = catcher_.boxes().back();
        if (Str(box.text) != ExpectedRefusal(before.fillText) ||
            box.icon != QMessageBox::Critical) {
            return "the error box reads " + Quoted(box.text) + ", not " +
                   ExpectedRefusal(before.fillText);
        }
        if (SameValueStage != TSameValueStage::Open) {
            return "a refused fill value closed the stage";
        }
        return ListKept(before);
    }

    // The list of a fill shows its top, with nothing selected.
    std::string FilledList() {
        const TListBox& list = *form().ListBox1;
        if (list.itemIndex() != -1 || list.topIndex() != 0) {
            return "a fill left line " + std::to_string(list.itemIndex()) + " selected, top " +
                   std::to_string(list.topIndex());
        }
        return {};
    }

    std::string FillViolation(TButton* command) {
        const std::string broken = FilledList();
        if (!broken.empty()) {
            return broken;
        }
        TForm1& f = form();
        if (command == f.BitBtn2) {
            return PositionsHold(0, "the reset");
        }
        if (command == f.Button1) {
            return RandomValuesInRange();
        }
        // Button2 has to give a rising run and Button4 a falling one; the sign turns both into the
        // same check.
        return MonotoneRun(command == f.Button2 ? +1 : -1);
    }

    std::string PositionsHold(std::int32_t value, const std::string& fill) {
        // Includes the position at Dimension itself. A fill thus reaches one position further than
        // the list, whose last line is Dimension - 1.
        for (int p = 0; p <= Dimension; ++p) {
            if (TestArray[static_cast<std::size_t>(p)] != value) {
                return fill + " left " + std::to_string(TestArray[static_cast<std::size_t>(p)]) +
                       " at position " + std::to_string(p);
            }
        }
        return {};
    }

    std::string RandomValuesInRange() {
        const std::int32_t n = Dimension;
        for (int p = 0; p <= n; ++p) {
            const std::int32_t value = TestArray[static_cast<std::size_t>(p)];
            // The lower end belongs to the range and the upper one doesn't: at dimension 300 the
            // values run from -300 to 299.
            if (value < -n || value >= n) {
                return "random value " + std::to_string(value) + " at position " +
                       std::to_string(p);
            }
        }
        return {};
    }

    std::string MonotoneRun(int direction) {
        const std::int32_t n = Dimension;
        // The first value has to lie from 0 to n - 1. At dimension 0 no value could pass, so the
        // check relies on a dimension of at least 1.
        if (TestArray[0] < 0 || TestArray[0] >= n) {
            return "run starts at " + std::to_string(TestArray[0]);
        }
        for (int p = 1; p <= n; ++p) {
            // The step is measured in the direction of the run and has to be 0 to 9, so equal
            // neighbours are fine. In a falling run 7 followed by 4 gives 3 and passes, while 4
            // followed by 7 gives -3 and fails.
            const std::int32_t step = direction * (TestArray[static_cast<std::size_t>(p)] -
                                                   TestArray[static_cast<std::size_t>(p - 1)]);
            if (step < 0 || step > 9) {
                return "run steps by " + std::to_string(step) + " at " + std::to_string(p);
            }
        }
        return {};
    }

    std::string TestViolation() {
        TForm1& f = form();
        // May throw on a bad text, but InputsViolation has already made sure that Edit2 holds a
        // sign and the number of ScrollBar1.
        const std::int32_t searched = ParseInteger(Str(f.Edit2->text()));
        const auto first = TestArray.begin();
        // The search ends before the position at Dimension, which the fills write but the list
        // doesn't show. A match there must not count.
        const auto last = first + Dimension;
        const auto match = std::find(first, last, searched);
        const bool found = match != last;
        // The number of positions looked at: a first match at position 4 gives 5, and no match
        // gives the whole dimension.
        const int count = found ? static_cast<int>(match - first) + 1 : Dimension;
        const QString answer = found ? "JA" : "NEIN";
        const QColor colour = found ? clGreen : clRed;
        if (f.Label2->caption() != answer ||
            f.Label2->palette().color(QPalette::WindowText) != colour ||
            f.Edit3->text() != QString::number(count)) {
            return "Testen for " + std::to_string(searched) + " shows " +
                   Quoted(f.Label2->caption()) + " and " + Quoted(f.Edit3->text()) + ", not " +
                   Quoted(answer) + " and " + std::to_string(count);
        }
        return {};
    }

    // The list has its lines, selection and scroll position of before.
    std::string ListKept(const Before& before) {
        const ListState now = ListNow();
        if (now.itemIndex != before.list.itemIndex || now.topIndex != before.list.topIndex) {
            return "the list moved from line " + std::to_string(before.list.itemIndex) + " top " +
                   std::to_string(before.list.topIndex) + " to line " +
                   std::to_string(now.itemIndex) + " top " + std::to_string(now.topIndex);
        }
        return ListLinesKept(before);
    }

    std::string ListLinesKept(const Before& before) {
        const TListBox& list = *form().ListBox1;
        if (list.count() != before.list.count) {
            return "the list went from " + std::to_string(before.list.count) + " to " +
                   std::to_string(list.count()) + " lines";
        }
        // ListViolation has already matched the lines with the array, so unchanged values mean
        // unchanged lines. The positions are those sampled before the event; new samples would
        // have no earlier value to compare with.
        for (const auto& [k, value] : before.list.values) {
            if (TestArray[static_cast<std::size_t>(k)] != value) {
                return "listed position " + std::to_string(k) + " changed from " +
                       std::to_string(value) + " to " +
                       std::to_string(TestArray[static_cast<std::size_t>(k)]);
            }
        }
        return {};
    }

    void Remember(const std::string& event) {
        trail_.push_back(event);
        if (trail_.size() > kTrailLength) {
            trail_.pop_front();
        }
    }

    std::string Trail() const {
        std::ostringstream text;
        text << "the last events, oldest first:";
        for (const std::string& event : trail_) {
            text << "\n  " << event;
        }
        return text.str();
    }

    // Has to stand before random_, because members are initialised in the order of their
    // declaration and random_ starts from this value.
    const std::uint32_t seed_ = MonkeySeed();
    std::mt19937 random_{seed_};
    MessageBoxCatcher catcher_;
    std::vector<TButton*> clicked_;
    // This, clicked_ and accessKeyButton_ describe a single event, and the test loop resets them
    // before the next. The other members build up over the whole run.
    bool typed_ = false;
    TButton* accessKeyButton_ = nullptr;
    bool testenShown_ = false;
    // The length that the list must have right after start, before a command has set it.
    int listed_ = 1000;
    int largeFills_ = 0;
    int accessKeys_ = 0;
    int refusals_ = 0;
    int sameValueFills_ = 0;
    std::map<std::string, int> commands_;
    std::deque<std::string> trail_;
};

TEST_F(MonkeyTest, RandomUserEventsKeepTheWindowConsistent) {
    std::cout << "monkey seed " << seed_ << " (MONKEY_SEED overrides it)" << std::endl;
    RecordProperty("seed", std::to_string(seed_));
    // Checks the start without an event. If the window and the starting values of the model
    // already disagree, the first random event doesn't get the blame.
    const std::string atStart = Violation(Take());
    ASSERT_TRUE(atStart.empty()) << "right after start: " << atStart;

    for (int number = 1; number <= kEvents; ++number) {
        // Taken before the event runs, and the notes of the last event are cleared before new
        // clicks can arrive. Both have to stay ahead of RunEvent.
        const Before before = Take();
        clicked_.clear();
        typed_ = false;
        accessKeyButton_ = nullptr;
        const std::string event = RunEvent(number);
        // Delivers events that are still queued, so the checks see the window after it has
        // settled.
        QApplication::processEvents();
        // Comes before the check, so the trail of a failure ends with the event that caused it.
        Remember(event);
        const std::string broken = Violation(before);
        ASSERT_TRUE(broken.empty()) << "seed " << seed_ << ", event " << number << ": " << event
                                    << "\n  broke: " << broken << "\n"
                                    << Trail();
    }

    std::ostringstream commands;
    for (const auto& [name, count] : commands_) {
        commands << name << ' ' << count << ' ';
    }
    std::cout << "commands: " << commands.str() << "| refused fill values " << refusals_
              << ", same-value fills " << sameValueFills_ << ", large fills " << largeFills_
              << ", access keys " << accessKeys_ << std::endl;
    // A run that missed a button would pass without having tested it, so each command has to occur
    // at least once.
    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "BitBtn2"}) {
        // Reading through the index adds a zero entry for a missing name. That is why the summary
        // is printed first and the check for BitBtn1 uses count.
        EXPECT_GT(commands_[name], 0) << name << " never ran";
    }
    EXPECT_EQ(commands_.count("BitBtn1"), 0u);
    EXPECT_GT(refusals_, 0);
    EXPECT_GT(sameValueFills_, 0);
    // RunEvent stops at this number, so a mismatch means that too few events past the thresholds
    // met a large dimension.
    EXPECT_EQ(largeFills_, kLargeFills);
    EXPECT_GT(accessKeys_, 0);
}

}  // namespace
