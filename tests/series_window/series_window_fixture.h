#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>
#include <ostream>

#include "SeriesWindow.h"
#include "SeriesWorker.h"
#include "message_box_catcher.h"

// Texts in failure messages as the window shows them.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

// A shown series window with settings chosen by the test, and the means to
// press its buttons and wait, within a bound, for a series to end. A message
// box fails the test unless the test said it expects one.
class SeriesWindowFixture : public testing::Test {
protected:
    static constexpr int kPatienceMilliseconds = 30'000;

    // Five logarithmic steps from 10 to 10,000, three repetitions, a fixed
    // start value: over within milliseconds.
    static SeriesSettings ShortSeries() {
        SeriesSettings settings;
        settings.smallest = 10;
        settings.largest = 10'000;
        settings.steps = 5;
        settings.repetitions = 3;
        settings.seed = 4711;
        return settings;
    }

    void Open(const SeriesSettings& settings) {
        window_ = std::make_unique<SeriesWindow>(settings);
        window_->show();
    }

    QPushButton* Button(const char* name) const {
        auto* button = window_->findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    QString Status() const { return window_->findChild<QLabel*>(QStringLiteral("status"))->text(); }

    // Two hundred steps of a thousand repetitions: long enough to be
    // cancelled after its first step.
    static SeriesSettings LongSeries() {
        SeriesSettings settings;
        settings.steps = 200;
        settings.repetitions = 1000;
        settings.seed = 2;
        return settings;
    }

    // Presses "Messen", then "Abbrechen" once a step was measured, and waits
    // until the series has stopped.
    void MeasureAndCancel() {
        QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
        QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
        Button("measure")->click();
        ASSERT_TRUE(steps.wait(kPatienceMilliseconds)) << "no step was measured";
        Button("cancel")->click();
        ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "the series did not stop";
    }

    // Presses "Messen" and waits until the series has ended.
    void MeasureToTheEnd() {
        QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
        Button("measure")->click();
        ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "the series did not end";
    }

    MessageBoxCatcher boxes_;
    std::unique_ptr<SeriesWindow> window_;
};
