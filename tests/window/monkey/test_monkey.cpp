// A long run of random user events on the main window. The events come from
// MonkeyEvents; after every one the window has to agree with MonkeyModel, the
// expected state and its invariants. A failure names the seed, the event and
// the events that led to it.

#include <cstdlib>
#include <deque>
#include <iostream>
#include <sstream>

#include "clicked_buttons.h"
#include "main_window_fixture.h"
#include "monkey_dice.h"
#include "monkey_events.h"
#include "monkey_model.h"

namespace {

constexpr int kEvents = 20'000;
constexpr std::uint32_t kDefaultSeed = 20'240'611;
constexpr std::size_t kTrailLength = 12;

// Random clicks land on labels and frames that take no click, and QTest
// warns about each of them.
QtMessageHandler previousMessageHandler = nullptr;

void DropUnacceptedClickWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtWarningMsg && message.contains("not accepted by receiving widget")) {
        return;
    }
    previousMessageHandler(type, context, message);
}

std::uint32_t MonkeySeed() {
    const char* text = std::getenv("MONKEY_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}

// The last events of the run, for the report of a failure.
class Trail {
public:
    void Remember(const std::string& event) {
        events_.push_back(event);
        if (events_.size() > kTrailLength) {
            events_.pop_front();
        }
    }

    std::string Text() const {
        std::ostringstream text;
        text << "the last events, oldest first:";
        for (const std::string& event : events_) {
            text << "\n  " << event;
        }
        return text.str();
    }

private:
    std::deque<std::string> events_;
};

// The run's error boxes (refused fill values) are part of what the model
// checks.
class MonkeyTest : public MainWindowTest {
protected:
    void SetUp() override {
        previousMessageHandler = qInstallMessageHandler(DropUnacceptedClickWarnings);
        MainWindowTest::SetUp();
        RandomSeed = seed_;
        ExpectMessageBoxes();
    }

    void TearDown() override {
        MainWindowTest::TearDown();
        qInstallMessageHandler(previousMessageHandler);
    }

    const std::uint32_t seed_ = MonkeySeed();
};

std::string Summary(const MonkeyModel& model, const MonkeyEvents& events) {
    std::ostringstream text;
    text << "commands: ";
    for (const auto& [name, count] : model.commands()) {
        text << name << ' ' << count << ' ';
    }
    text << "| refused fill values " << model.refusals() << ", same-value fills "
         << model.sameValueFills() << ", large fills " << events.largeFills() << ", access keys "
         << events.accessKeys();
    return text.str();
}

TEST_F(MonkeyTest, RandomUserEventsKeepTheWindowConsistent) {
    std::cout << "monkey seed " << seed_ << " (MONKEY_SEED overrides it)" << std::endl;
    RecordProperty("seed", std::to_string(seed_));
    MonkeyDice dice(seed_);
    ClickedButtons clicked(form());
    MonkeyEvents events(form(), dice, clicked, kEvents);
    MonkeyModel model(form(), dice, clicked, Boxes());
    Trail trail;
    const std::string atStart = model.Violation(model.Take(), MonkeyEvent{});
    ASSERT_TRUE(atStart.empty()) << "right after start: " << atStart;

    for (int number = 1; number <= kEvents; ++number) {
        const Before before = model.Take();
        clicked.Clear();
        const MonkeyEvent event = events.Next(number);
        QApplication::processEvents();
        trail.Remember(event.description);
        const std::string broken = model.Violation(before, event);
        ASSERT_TRUE(broken.empty()) << "seed " << seed_ << ", event " << number << ": "
                                    << event.description << "\n  broke: " << broken << "\n"
                                    << trail.Text();
    }

    std::cout << Summary(model, events) << std::endl;
    std::map<std::string, int> commands = model.commands();
    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "BitBtn2"}) {
        EXPECT_GT(commands[name], 0) << name << " never ran";
    }
    EXPECT_EQ(commands.count("BitBtn1"), 0u);
    EXPECT_GT(model.refusals(), 0);
    EXPECT_GT(model.sameValueFills(), 0);
    EXPECT_EQ(events.largeFills(), 4);
    EXPECT_GT(events.accessKeys(), 0);
}

}  // namespace
