#include <gtest/gtest.h>

#include <QTest>

#include "DeferredProgressBar.h"

namespace {

// Counts its paintings.
class CountedBar final : public DeferredProgressBar {
public:
    int paintings = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paintings;
        DeferredProgressBar::paintEvent(event);
    }
};

class DeferredProgressBarTest : public testing::Test {
protected:
    void SetUp() override {
        bar_.setRange(0, 1000);
        bar_.setValue(0);
        bar_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
        ASSERT_TRUE(QTest::qWaitFor([this] { return bar_.paintings > 0; }, 5'000));
        QCoreApplication::processEvents();
    }

    CountedBar bar_;
};

// What the bar is for: QProgressBar paints a new value within the call.
TEST_F(DeferredProgressBarTest, QtsOwnBarPaintsANewValueAtOnce) {
    const int before = bar_.paintings;
    bar_.setValue(700);
    EXPECT_GT(bar_.paintings, before);
}

TEST_F(DeferredProgressBarTest, PaintsANewValueOnTheNextTurnOfTheEventLoop) {
    const int before = bar_.paintings;
    bar_.SetValueDeferred(500);
    EXPECT_EQ(bar_.value(), 500);
    EXPECT_EQ(bar_.paintings, before) << "painted within the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar_.paintings > before; }, 5'000))
        << "the new value was never painted";
    EXPECT_EQ(bar_.text(), QStringLiteral("50%"));
}

}  // namespace
