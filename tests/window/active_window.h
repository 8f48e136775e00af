#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows a top-level window, makes it the active window and, when a control
// is named, gives that control the keyboard focus: the state in which the
// user's keys reach a window. Fails when the window does not become active
// in time or the control does not take the focus.
[[nodiscard]] inline testing::AssertionResult ShowActive(QWidget& window,
                                                         QWidget* focus = nullptr) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return testing::AssertionFailure() << "the window did not become active";
    }
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
        if (!focus->hasFocus()) {
            return testing::AssertionFailure() << "the control did not take the focus";
        }
    }
    return testing::AssertionSuccess();
}
