#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <limits>
#include <utility>

#include "SettingsPanel.h"

namespace {

class SettingsPanelTest : public testing::Test {
protected:
    template <class Control>
    Control* Find(const char* name) {
        auto* control = panel_.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    SettingsPanel panel_;
};

TEST_F(SettingsPanelTest, StartsWithTheDefaultSeries) {
    EXPECT_EQ(panel_.Settings(), SeriesSettings());
    EXPECT_EQ(Find<QComboBox>("fill")->currentText(), "Zufallszahlen");
    EXPECT_EQ(Find<QComboBox>("spacing")->currentText(), "logarithmisch");
    EXPECT_EQ(Find<QSpinBox>("largest")->value(), 999'999);
    EXPECT_FALSE(Find<QSpinBox>("sameValue")->isEnabled());
}

TEST_F(SettingsPanelTest, TheControlsGiveTheSettings) {
    Find<QComboBox>("fill")->setCurrentIndex(3);
    Find<QSpinBox>("sameValue")->setValue(-17);
    Find<QSpinBox>("smallest")->setValue(250);
    Find<QSpinBox>("largest")->setValue(4000);
    Find<QSpinBox>("steps")->setValue(9);
    Find<QComboBox>("spacing")->setCurrentIndex(0);
    Find<QSpinBox>("repetitions")->setValue(42);
    Find<QCheckBox>("average")->setChecked(false);

    SeriesSettings expected;
    expected.fill = FillKind::SameValue;
    expected.sameValue = -17;
    expected.smallest = 250;
    expected.largest = 4000;
    expected.steps = 9;
    expected.spacing = Spacing::Even;
    expected.repetitions = 42;
    expected.cases = {true, false, true};
    EXPECT_EQ(panel_.Settings(), expected);
    EXPECT_TRUE(Find<QSpinBox>("sameValue")->isEnabled());
}

TEST_F(SettingsPanelTest, ShowsTheSettingsItIsGivenAndKeepsTheirStartValue) {
    SeriesSettings settings;
    settings.fill = FillKind::Descending;
    settings.sameValue = std::numeric_limits<std::int32_t>::min();
    settings.smallest = 999'999;
    settings.largest = 999'999;
    settings.steps = 200;
    settings.spacing = Spacing::Even;
    settings.repetitions = 1;
    settings.cases = {false, false, true};
    settings.seed = 123;
    panel_.SetSettings(settings);
    EXPECT_EQ(panel_.Settings(), settings);
    EXPECT_EQ(Find<QComboBox>("fill")->currentText(), "Absteigend");
    EXPECT_EQ(Find<QComboBox>("spacing")->currentText(), "gleichmäßig");
    EXPECT_FALSE(Find<QSpinBox>("sameValue")->isEnabled());
}

// The spin boxes hold the ranges the series accepts, and nothing beyond.
TEST_F(SettingsPanelTest, TheNumbersStayWithinTheSeriesRanges) {
    struct Range {
        const char* name;
        int minimum;
        int maximum;
    };
    for (const Range& range : {Range{"smallest", 10, 999'999}, Range{"largest", 10, 999'999},
                               Range{"steps", 1, 200}, Range{"repetitions", 1, 1000}}) {
        auto* box = Find<QSpinBox>(range.name);
        EXPECT_EQ(box->minimum(), range.minimum) << range.name;
        EXPECT_EQ(box->maximum(), range.maximum) << range.name;
        box->setValue(range.maximum + 1);
        EXPECT_EQ(box->value(), range.maximum) << range.name;
    }
}

// The fill and its value have the captions that Schrittweise gives them
// (test_steps_window.cpp), their access keys focusing them.
TEST_F(SettingsPanelTest, TheFillAndItsValueAreCaptionedAsInSchrittweise) {
    for (const auto& [name, caption] :
         {std::pair{"fill", "&Füllung:"}, {"sameValue", "Füll&wert:"}}) {
        QStringList captions;
        for (const QLabel* label : panel_.findChildren<QLabel*>())
            if (label->buddy() == Find<QWidget>(name)) captions << label->text();
        EXPECT_EQ(captions, QStringList{QString::fromUtf8(caption)}) << name;
    }
}

// Every control is named by a German label that gives it an access key.
TEST_F(SettingsPanelTest, EveryControlHasALabelWithAnAccessKey) {
    QStringList keys;
    for (auto* label : panel_.findChildren<QLabel*>()) {
        if (!label->buddy()) continue;
        const qsizetype marker = label->text().indexOf('&');
        ASSERT_GE(marker, 0) << label->text().toStdString();
        keys << label->text().mid(marker + 1, 1).toLower();
    }
    for (auto* box : panel_.findChildren<QCheckBox*>()) {
        const qsizetype marker = box->text().indexOf('&');
        ASSERT_GE(marker, 0) << box->text().toStdString();
        keys << box->text().mid(marker + 1, 1).toLower();
    }
    EXPECT_EQ(keys.size(), 11);
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 11) << "two controls share an access key";
}

}  // namespace
