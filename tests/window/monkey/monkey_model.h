#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "clicked_buttons.h"
#include "message_box_catcher.h"
#include "monkey_dice.h"
#include "monkey_events.h"

// The list and the positions of the test array that a check looks at, with
// the values they held. While every line shows the value at its position,
// the lines stay as they were exactly when these values do.
struct ListState {
    int count = 0;
    int itemIndex = -1;
    int topIndex = 0;
    std::vector<std::pair<int, std::int32_t>> values;
};

// What the window showed before an event, for the checks after it.
struct Before {
    TSameValueStage stage;
    QString fillText;
    std::size_t boxes;
    ListState list;
};

// What the main window must show after any event of a monkey run. It keeps
// the state that the window cannot show by itself (whether "Testen" is due,
// how many lines the last fill listed) and follows it with every command that
// ran. After each event the window has to agree with itself (one sign option,
// the texts of the two bars, the stage of the same-value command), with the
// test array (every listed line, a fill's values) and with what the event's
// command does (a fill, a refused fill value and its error box, a test's
// answer); everything else must stay as it was.
class MonkeyModel {
public:
    MonkeyModel(TForm1& form, MonkeyDice& dice, const ClickedButtons& clicked,
                const std::vector<MessageBoxCatcher::Box>& boxes);

    // What the window shows now, for the checks after the next event.
    Before Take();

    // What the event broke, or nothing.
    std::string Violation(const Before& before, const MonkeyEvent& event);

    // How often each command ran, by the name of its button.
    const std::map<std::string, int>& commands() const { return commands_; }
    int refusals() const { return refusals_; }
    int sameValueFills() const { return sameValueFills_; }

private:
    ListState ListNow();
    void Expect(TButton* command, const Before& before);
    std::string WindowViolation();
    std::string InputsViolation();
    std::string StageViolation();
    std::string ListViolation();
    std::string CommandViolation(TButton* command, const Before& before, bool typed);
    std::string SameValueViolation(const Before& before, std::size_t boxes);
    std::string FilledList();
    std::string FillViolation(TButton* command);
    std::string PositionsHold(std::int32_t value, const std::string& fill);
    std::string RandomValuesInRange();
    std::string MonotoneRun(int direction);
    std::string TestViolation();
    std::string ListKept(const Before& before);
    std::string ListLinesKept(const Before& before);

    TForm1& form_;
    MonkeyDice& dice_;
    const ClickedButtons& clicked_;
    const std::vector<MessageBoxCatcher::Box>& boxes_;
    bool testenShown_ = false;
    int listed_ = 1000;
    int refusals_ = 0;
    int sameValueFills_ = 0;
    std::map<std::string, int> commands_;
};
