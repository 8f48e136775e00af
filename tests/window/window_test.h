#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Unit1.h"
#include "message_box_catcher.h"

// The base of every window test. Each test starts from the module state of a
// program that has just been loaded (the whole test array 0, no dimension,
// seed 0, the same-value command closed, no main window, the system clock),
// whatever the tests before it left, so every test passes alone as in the
// whole run. Any message box is answered at once; one that the test did not
// announce with ExpectMessageBoxes() fails it with the box's text.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        std::fill(TestArray.begin(), TestArray.end(), 0);
        Dimension = 0;
        RandomSeed = 0;
        SameValueStage = TSameValueStage::Closed;
        Form1 = nullptr;
        UseClock(SystemClock());
    }

    ~WindowTest() override { UseClock(SystemClock()); }

    void ExpectMessageBoxes() { boxes_.ExpectBoxes(); }

    const std::vector<MessageBoxCatcher::Box>& Boxes() const { return boxes_.boxes(); }

private:
    MessageBoxCatcher boxes_;
};
