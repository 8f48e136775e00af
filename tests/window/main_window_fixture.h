#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"

// A freshly started main window, shown and active, for each test.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    void TearDown() override {
        form_.reset();
        UseClock(SystemClock());
    }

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
