#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "Glyphs.h"
#include "TBitBtn.h"
#include "active_window.h"

namespace {

// A window that counts the requests to close it.
class Window : public QWidget {
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        QWidget::closeEvent(event);
    }
};

// A bit-map button inside a group inside an active window, as in the command
// group of the main window; it has the focus.
class BitBtnTest : public testing::Test {
protected:
    void SetUp() override {
        window_.resize(200, 280);
        group_.setGeometry(8, 8, 185, 260);
        button_.setGeometry(24, 216, 137, 25);
        button_.OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, &button_);
            ++clicks_;
        };
        ASSERT_TRUE(ShowActive(window_, &button_));
    }

    Window window_;
    QWidget group_{&window_};
    TBitBtn button_{&group_};
    int clicks_ = 0;
};

struct TriggerCase {
    const char* name;
    std::function<void(TBitBtn&)> trigger;
    friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }
};

const TriggerCase kTriggers[] = {
    {"Mouse", [](TBitBtn& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
    {"Enter", [](TBitBtn& button) { QTest::keyClick(&button, Qt::Key_Return); }},
    {"Space", [](TBitBtn& button) { QTest::keyClick(&button, Qt::Key_Space); }},
    {"Program", [](TBitBtn& button) { button.click(); }},
};

class BitBtnTriggerTest : public BitBtnTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(BitBtnTriggerTest, CloseButtonClosesItsWindowAndRunsNoOnClick) {
    button_.setKind(bkClose);

    GetParam().trigger(button_);

    EXPECT_EQ(window_.closeRequests, 1);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(clicks_, 0);
}

TEST_P(BitBtnTriggerTest, RetryButtonRunsOnClickAndLeavesTheWindowOpen) {
    button_.setKind(bkRetry);

    GetParam().trigger(button_);

    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(window_.closeRequests, 0);
    EXPECT_TRUE(window_.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, BitBtnTriggerTest, testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BitBtnTest, EscapeClicksNothing) {
    button_.setKind(bkClose);

    QTest::keyClick(&button_, Qt::Key_Escape);

    EXPECT_EQ(window_.closeRequests, 0);
    EXPECT_TRUE(window_.isVisible());
}

struct KindCase {
    const char* name;
    TBitBtnKind kind;
    const char* caption;
    QChar accessKey;
    QImage (*glyph)();
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class BitBtnKindTest : public testing::TestWithParam<KindCase> {};

// The kind brings caption and glyph: the icon shows the glyph's left half
// when enabled and its right half when disabled, at 18 x 18.
TEST_P(BitBtnKindTest, KindSuppliesCaptionAndGlyph) {
    TBitBtn button;

    button.setKind(GetParam().kind);

    EXPECT_EQ(button.kind(), GetParam().kind);
    EXPECT_EQ(button.caption(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(button.accessKey(), GetParam().accessKey);
    EXPECT_EQ(button.iconSize(), QSize(18, 18));
    ASSERT_FALSE(button.icon().isNull());
    const QIcon expected = GlyphIcon(GetParam().glyph());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        EXPECT_EQ(button.icon().pixmap(QSize(18, 18), mode).toImage(),
                  expected.pixmap(QSize(18, 18), mode).toImage())
            << "mode " << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BitBtnKindTest,
    testing::Values(KindCase{"Close", bkClose, "S&chließen", u'c', &CloseGlyph},
                    KindCase{"Retry", bkRetry, "&Wiederholen", u'w', &RetryGlyph}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BitBtnCustom, IsAPlainButtonUntilAKindIsSet) {
    TBitBtn button;
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };

    button.click();

    EXPECT_EQ(button.kind(), bkCustom);
    EXPECT_TRUE(button.icon().isNull());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
