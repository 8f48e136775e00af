#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <memory>
#include <ostream>

#include "ArrayView.h"
#include "PseudocodeList.h"
#include "StepsWindow.h"
#include "active_window.h"
#include "message_box_catcher.h"
#include "workbench.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

// A shown, active step window over an array chosen by the test: an
// ascending run of 20 from a fixed start value, whose values the test reads
// from the test array. A message box fails the test.
class StepsWindowFixture : public testing::Test {
protected:
    static constexpr std::uint32_t kStartValue = 4711;

    void SetUp() override {
        window_ = std::make_unique<StepsWindow>();
        ASSERT_TRUE(ShowActive(*window_));
        UseStartValue(kStartValue);
        Find<QComboBox>("fill")->setCurrentIndex(static_cast<int>(FillKind::Ascending));
    }

    template <class Control>
    Control* Find(const char* name) const {
        auto* control = window_->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QString Shown(const char* name) const { return Find<QLabel>(name)->text(); }

    void UseStartValue(std::uint32_t seed) {
        Find<QCheckBox>("seeded")->setChecked(true);
        Find<QSpinBox>("seed")->setValue(static_cast<int>(seed));
    }

    void Search(std::int32_t number) { Find<QSpinBox>("searched")->setValue(number); }

    static std::int32_t At(int position) { return TestArray[static_cast<std::size_t>(position)]; }

    MessageBoxCatcher boxes_;
    std::unique_ptr<StepsWindow> window_;
};
