#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "active_window.h"
#include "scripted_clock.h"
#include "window_test.h"

// A freshly started main window, shown and active, for each test. Its
// start-up seeds the random source from a scripted clock, so every test sees
// the same random fills.
class MainWindowTest : public WindowTest {
protected:
    // The UTC reading at start-up, and the seed it gives: its milliseconds
    // since midnight.
    static constexpr TimeOfDay kStartUtc{8, 30, 15, 250};
    static constexpr std::uint32_t kStartSeed = 30'615'250;

    void SetUp() override {
        const ScriptedClock startClock({}, {kStartUtc});
        UseClock(startClock);
        form_ = std::make_unique<TForm1>();
        UseClock(SystemClock());
        ASSERT_TRUE(ShowActive(*form_));
    }

    void TearDown() override { form_.reset(); }

    TForm1& form() { return *form_; }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Lets the event loop run until the condition holds or a second passed.
    template <class Condition>
    static bool Eventually(Condition condition) {
        return QTest::qWaitFor(condition, 1000);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < form_->ListBox1->count(); ++i) {
            lines.push_back(form_->ListBox1->line(i).toStdString());
        }
        return lines;
    }

    // The value at each position 0..count-1 of the test array as text.
    static std::vector<std::string> StoredTexts(int count) {
        std::vector<std::string> texts;
        for (int p = 0; p < count; ++p) {
            texts.push_back(DecimalText(TestArray[p]));
        }
        return texts;
    }

private:
    std::unique_ptr<TForm1> form_;
};
