/*
 * Judges the window after each event by comparing three things: the widgets, the global test array
 * and the state the model expects. Take() records the situation before an event. Violation() then
 * works out which button ran, lets Expect() move the expected state on, runs the general checks
 * and ends with those that belong to the command. A check returns an empty string when it holds,
 * otherwise a text about the first thing it found broken. The expected state carries over from
 * event to event, so Violation() has to see each of them, in order.
 */
#include "monkey_model.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <optional>

#include "fill_value.h"
#include "monkey_names.h"
#include "reference_scan.h"
#include "result_colours.h"

namespace {

// Lists up to this length are compared line by line after every event;
// longer ones at their ends and at sampled lines.
constexpr int kWholeListLines = 2'000;
// Drawn with repetition and in addition to the two ends, so a long list yields 202 entries, some
// perhaps for the same line. A repeated line only costs a second look.
constexpr int kSampledLines = 200;

// The comparison with the box is exact, so the invisible direction marks around the text count
// too. The text goes in through a single arg() call, which leaves percent signs inside it as they
// are.
std::string ExpectedRefusal(const QString& text) {
    return Str(QStringLiteral("\u200E'\u2068%1\u2069' ist kein gültiger Integerwert.").arg(text));
}

}  // namespace

// Only references are kept: the form, the dice, the click record and the boxes must outlive the
// model, and boxes caught later are seen through boxes_ without being passed again.
MonkeyModel::MonkeyModel(TForm1& form, MonkeyDice& dice, const ClickedButtons& clicked,
                         const std::vector<MessageBoxCatcher::Box>& boxes)
    : form_(form), dice_(dice), clicked_(clicked), boxes_(boxes) {}

// The list as it is now with the values behind its lines: every line of a
// short list; of a long one its ends and lines sampled anew each time.
ListState MonkeyModel::ListNow() {
    const TListBox& list = *form_.ListBox1;
    ListState state{list.count(), list.itemIndex(), list.topIndex(), {}};
    const auto add = [&](int k) {
        // The value comes from the array, not from the line's text; ListViolation() is where the
        // two are compared.
        state.values.emplace_back(k, TestArray[static_cast<std::size_t>(k)]);
    };
    // A list of exactly 2000 lines is still taken whole. The other branch therefore has at least
    // 2001 lines, so its first and last line exist and differ; an empty list simply adds nothing.
    if (state.count <= kWholeListLines) {
        for (int k = 0; k < state.count; ++k) {
            add(k);
        }
    } else {
        add(0);
        add(state.count - 1);
        for (int i = 0; i < kSampledLines; ++i) {
            add(dice_.Uniform(0, state.count - 1));
        }
    }
    return state;
}

Before MonkeyModel::Take() {
    // Boxes are remembered as a number, so that CommandViolation() can tell by subtraction how
    // many the event added.
    return {SameValueStage, form_.Edit1->text(), boxes_.size(), ListNow()};
}

std::string MonkeyModel::Violation(const Before& before, const MonkeyEvent& event) {
    // With two clicks there would be no single command to judge by, so this returns before the
    // expected state is touched.
    if (clicked_.buttons().size() > 1) {
        return "one event clicked " + std::to_string(clicked_.buttons().size()) + " buttons";
    }
    // Null stands for an event that clicked no button, such as typing or scrolling; the checks
    // below accept it.
    TButton* command = clicked_.buttons().empty() ? nullptr : clicked_.buttons().front();
    if (event.accessKeyButton && command != event.accessKeyButton) {
        return "the access key of " + NameOf(event.accessKeyButton) + " clicked " +
               (command ? NameOf(command) : std::string("nothing"));
    }
    // Has to come before the checks: StageViolation() and ListViolation() compare the window with
    // testenShown_ and listed_, which this call brings up to date.
    Expect(command, before);
    for (const auto& check : {&MonkeyModel::WindowViolation, &MonkeyModel::InputsViolation,
                              &MonkeyModel::StageViolation, &MonkeyModel::ListViolation}) {
        std::string broken = (this->*check)();
        if (!broken.empty()) {
            return broken;
        }
    }
    return CommandViolation(command, before, event.typed);
}

// What the command of the event makes of "Testen" and of the list.
void MonkeyModel::Expect(TButton* command, const Before& before) {
    TForm1& f = form_;
    if (command) {
        ++commands_[Str(command->objectName())];
    }
    // listed_ takes the dimension as it is at the fill. Moving ScrollBar2 later changes Dimension
    // but not the list, so the two may differ until the next fill.
    if (command == f.Button1 || command == f.Button2 || command == f.Button4) {
        testenShown_ = true;
        listed_ = Dimension;
    } else if (command == f.BitBtn2) {
        testenShown_ = false;
        listed_ = Dimension;
    } else if (command == f.Button3 && before.stage == TSameValueStage::Closed) {
        // The stage from before the event decides, since the press itself has already changed the
        // current one. Opening the input hides "Testen" but refills nothing, so listed_ stays.
        testenShown_ = false;
    } else if (command == f.Button3 && ParsedFillValue(before.fillText)) {
        // A refused text matches no branch, which leaves "Testen" hidden and the list at its old
        // length.
        testenShown_ = true;
        listed_ = Dimension;
    }
}

std::string MonkeyModel::WindowViolation() {
    if (!form_.isVisible()) {
        return "the window closed";
    }
    if (Form1 != &form_) {
        return "Form1 is no longer the window";
    }
    if (QApplication::activeWindow() != &form_) {
        return "the window is no longer active";
    }
    return {};
}

std::string MonkeyModel::InputsViolation() {
    TForm1& f = form_;
    // Equality catches both wrong cases at once: two options checked and none checked.
    if (f.RadioButton1->isChecked() == f.RadioButton2->isChecked()) {
        return "not exactly one sign option is checked";
    }
    // The sign is always written, also in front of zero. With RadioButton1 checked and the bar at
    // 42, Edit2 must read "-42".
    const QString sign = f.RadioButton2->isChecked() ? "+" : "-";
    const QString searched = sign + QString::fromStdString(DecimalText(f.ScrollBar1->position()));
    if (f.Edit2->text() != searched) {
        return "Edit2 shows " + Quoted(f.Edit2->text()) + ", not " + Quoted(searched);
    }
    const int dimension = f.ScrollBar2->position();
    const QString text = QString::fromStdString(DecimalText(dimension));
    if (f.Edit4->text() != text || f.Label3->caption() != text) {
        return "Edit4 " + Quoted(f.Edit4->text()) + " and Label3 " + Quoted(f.Label3->caption()) +
               " differ from the dimension " + Str(text);
    }
    // The search bar ends at the dimension, so a searched number is never larger in size than the
    // array's dimension.
    if (f.ScrollBar1->max() != dimension || Dimension != dimension) {
        return "ScrollBar1 max " + std::to_string(f.ScrollBar1->max()) + " and Dimension " +
               std::to_string(Dimension) + " differ from " + Str(text);
    }
    return {};
}

std::string MonkeyModel::StageViolation() {
    TForm1& f = form_;
    const bool open = SameValueStage == TSameValueStage::Open;
    const QString caption = open ? "Füllen" : "Gleiche Elemente";
    if (f.Edit1->isVisible() != open || f.Button3->caption() != caption) {
        return std::string("stage ") + (open ? "Open" : "Closed") + " with Edit1 " +
               (f.Edit1->isVisible() ? "visible" : "hidden") + " and Button3 " +
               Quoted(f.Button3->caption());
    }
    if (f.Button5->isVisible() != testenShown_) {
        // Names what is on the screen, which is the opposite of what testenShown_ asks for.
        return std::string("Testen is ") + (testenShown_ ? "hidden" : "visible");
    }
    return {};
}

std::string MonkeyModel::ListViolation() {
    // Taken afresh, so in a long list the sampled lines differ from those of the state before the
    // event.
    const ListState list = ListNow();
    if (list.count != listed_) {
        return "the list holds " + std::to_string(list.count) + " lines, not " +
               std::to_string(listed_);
    }
    // -1 means that nothing is selected, and it is the only value that an empty list allows.
    if (list.itemIndex < -1 || list.itemIndex >= list.count) {
        return "selected line " + std::to_string(list.itemIndex) + " outside the list";
    }
    const TListBox& box = *form_.ListBox1;
    for (const auto& [k, value] : list.values) {
        if (Str(box.line(k)) != DecimalText(value)) {
            return "line " + std::to_string(k) + " reads " + Quoted(box.line(k)) +
                   " but position " + std::to_string(k) + " holds " + std::to_string(value);
        }
    }
    return {};
}

std::string MonkeyModel::CommandViolation(TButton* command, const Before& before, bool typed) {
    // Holds for fills, resets and refused values alike: only an event marked as typed may alter
    // the text.
    if (!typed && form_.Edit1->text() != before.fillText) {
        return "Edit1 changed from " + Quoted(before.fillText) + " without typing";
    }
    // Relies on boxes_ only growing between Take() and here; the subtraction is unsigned and would
    // wrap if it shrank.
    const std::size_t boxes = boxes_.size() - before.boxes;
    TForm1& f = form_;
    // Comes before the check for boxes because this press is the only command that may raise one.
    if (command == f.Button3 && before.stage == TSameValueStage::Open) {
        return SameValueViolation(before, boxes);
    }
    if (boxes != 0) {
        return "an error box " + Quoted(boxes_.back().text) + " after " +
               (command ? NameOf(command) : std::string("no command"));
    }
    if (command == f.Button1 || command == f.Button2 || command == f.Button4 ||
        command == f.BitBtn2) {
        return FillViolation(command);
    }
    // An open stage has returned above, so this is the press that opens the input. It must leave
    // selection and scroll position alone as well.
    if (command == f.Button3) {
        if (SameValueStage != TSameValueStage::Open) {
            return "the first press left the stage closed";
        }
        return ListKept(before);
    }
    if (command == f.Button5) {
        const std::string broken = TestViolation();
        if (!broken.empty()) {
            return broken;
        }
    }
    // Selection and scroll position are left out here, because the event may itself have been a
    // click or a scroll in the list.
    return ListLinesKept(before);
}

std::string MonkeyModel::SameValueViolation(const Before& before, std::size_t boxes) {
    const std::optional<std::int32_t> value = ParsedFillValue(before.fillText);
    // Tests whether there is a value, not the value itself, so a fill with 0 counts as accepted.
    if (value) {
        if (boxes != 0) {
            return "an error box " + Quoted(boxes_.back().text) + " for " + Quoted(before.fillText);
        }
        ++sameValueFills_;
        if (SameValueStage != TSameValueStage::Closed) {
            return "a same-value fill left the stage open";
        }
        const std::string broken = FilledList();
        return broken.empty() ? PositionsHold(*value, "the same-value fill") : broken;
    }
    ++refusals_;
    // Exactly one box is required, which also makes back() below valid and the box of this very
    // event.
    if (boxes != 1) {
        return std::to_string(boxes) + " error boxes for a refused fill value";
    }
    const MessageBoxCatcher::Box& box = boxes_.back();
    if (Str(box.text) != ExpectedRefusal(before.fillText) || box.icon != QMessageBox::Critical) {
        return "the error box reads " + Quoted(box.text) + ", not " +
               ExpectedRefusal(before.fillText);
    }
    if (SameValueStage != TSameValueStage::Open) {
        return "a refused fill value closed the stage";
    }
    return ListKept(before);
}

// The list of a fill shows its top, with nothing selected.
std::string MonkeyModel::FilledList() {
    const TListBox& list = *form_.ListBox1;
    if (list.itemIndex() != -1 || list.topIndex() != 0) {
        return "a fill left line " + std::to_string(list.itemIndex()) + " selected, top " +
               std::to_string(list.topIndex());
    }
    return {};
}

std::string MonkeyModel::FillViolation(TButton* command) {
    const std::string broken = FilledList();
    if (!broken.empty()) {
        return broken;
    }
    TForm1& f = form_;
    if (command == f.BitBtn2) {
        return PositionsHold(0, "the reset");
    }
    if (command == f.Button1) {
        return RandomValuesInRange();
    }
    // Of the four commands passed in, only Button2 and Button4 get this far: the first runs
    // upwards, the second downwards.
    return MonotoneRun(command == f.Button2 ? +1 : -1);
}

std::string MonkeyModel::PositionsHold(std::int32_t value, const std::string& fill) {
    // Runs to Dimension inclusive, because a fill writes one position more than the list shows: at
    // 1000 the lines cover 0 to 999, and position 1000 is filled too.
    for (int p = 0; p <= Dimension; ++p) {
        if (TestArray[static_cast<std::size_t>(p)] != value) {
            return fill + " left " + std::to_string(TestArray[static_cast<std::size_t>(p)]) +
                   " at position " + std::to_string(p);
        }
    }
    return {};
}

std::string MonkeyModel::RandomValuesInRange() {
    const std::int32_t n = Dimension;
    for (int p = 0; p <= n; ++p) {
        const std::int32_t value = TestArray[static_cast<std::size_t>(p)];
        // The range is half open: for n = 1000 the values -1000 to 999 pass and 1000 does not.
        if (value < -n || value >= n) {
            return "random value " + std::to_string(value) + " at position " + std::to_string(p);
        }
    }
    return {};
}

std::string MonkeyModel::MonotoneRun(int direction) {
    const std::int32_t n = Dimension;
    if (TestArray[0] < 0 || TestArray[0] >= n) {
        return "run starts at " + std::to_string(TestArray[0]);
    }
    for (int p = 1; p <= n; ++p) {
        // Multiplying by the direction turns a falling step positive, so one range serves both
        // runs. From 50 down to 43 gives -1 * (43 - 50) = 7; equal neighbours give 0 and pass.
        const std::int32_t step = direction * (TestArray[static_cast<std::size_t>(p)] -
                                               TestArray[static_cast<std::size_t>(p - 1)]);
        if (step < 0 || step > 9) {
            return "run steps by " + std::to_string(step) + " at " + std::to_string(p);
        }
    }
    return {};
}

std::string MonkeyModel::TestViolation() {
    TForm1& f = form_;
    const std::int32_t searched = ParseInteger(Str(f.Edit2->text()));
    // Scans by the present Dimension rather than listed_, as the bar may have moved since the last
    // fill.
    const ExpectedPresence expected = ReferenceScan(searched, Dimension);
    const QString answer = expected.found ? "JA" : "NEIN";
    const QColor colour = expected.found ? kResultGreen : kResultRed;
    const QColor shown = f.Label2->palette().color(QPalette::WindowText);
    if (f.Label2->caption() != answer || shown != colour ||
        f.Edit3->text() != QString::number(expected.count)) {
        return "Testen for " + std::to_string(searched) + " shows " + Quoted(f.Label2->caption()) +
               " in " + Str(shown.name()) + " and " + Quoted(f.Edit3->text()) + ", not " +
               Quoted(answer) + " in " + Str(colour.name()) + " and " +
               std::to_string(expected.count);
    }
    return {};
}

// The list has its lines, selection and scroll position of before.
std::string MonkeyModel::ListKept(const Before& before) {
    // Only selection and scroll position are used from this state; the lines are compared at the
    // positions remembered in before.
    const ListState now = ListNow();
    if (now.itemIndex != before.list.itemIndex || now.topIndex != before.list.topIndex) {
        return "the list moved from line " + std::to_string(before.list.itemIndex) + " top " +
               std::to_string(before.list.topIndex) + " to line " + std::to_string(now.itemIndex) +
               " top " + std::to_string(now.topIndex);
    }
    return ListLinesKept(before);
}

std::string MonkeyModel::ListLinesKept(const Before& before) {
    const TListBox& list = *form_.ListBox1;
    if (list.count() != before.list.count) {
        return "the list went from " + std::to_string(before.list.count) + " to " +
               std::to_string(list.count()) + " lines";
    }
    // Goes through the positions noted before the event, since a new sample would have no old
    // values to compare with. Comparing array values is enough, as ListViolation() has already
    // held lines against the array.
    for (const auto& [k, value] : before.list.values) {
        if (TestArray[static_cast<std::size_t>(k)] != value) {
            return "listed position " + std::to_string(k) + " changed from " +
                   std::to_string(value) + " to " +
                   std::to_string(TestArray[static_cast<std::size_t>(k)]);
        }
    }
    return {};
}
