#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "Glyphs.h"

namespace {

const QRgb kOlive = qRgb(128, 128, 0);

// The 16 colours of the pictures.
const QSet<QRgb> kSixteenColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

bool IsGrey(QRgb colour) {
    return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
}

// The opaque colours of a region, each in the 16-colour palette.
QSet<QRgb> OpaqueColours(const QImage& image, const QRect& region) {
    QSet<QRgb> colours;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                colours.insert(pixel | 0xff000000U);
            }
        }
    }
    return colours;
}

struct GlyphCase {
    const char* name;
    QImage (*glyph)();
    friend void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }
};

class GlyphTest : public testing::TestWithParam<GlyphCase> {
protected:
    const QImage glyph_ = GetParam().glyph();
    const QRect enabled_{0, 0, 18, 18};
    const QRect disabled_{18, 0, 18, 18};
};

TEST_P(GlyphTest, IsTwoImagesOfSixteenColoursSideBySide) {
    ASSERT_EQ(glyph_.size(), QSize(36, 18));
    EXPECT_EQ(glyph_.pixel(0, 17), kOlive);
    const QSet<QRgb> colours = OpaqueColours(glyph_, glyph_.rect());
    EXPECT_TRUE(kSixteenColours.contains(colours));
}

TEST_P(GlyphTest, EnabledImageIsColouredAndDisabledOneIsGreysAndWhite) {
    const QSet<QRgb> enabled = OpaqueColours(glyph_, enabled_) - QSet<QRgb>{kOlive};
    const QSet<QRgb> disabled = OpaqueColours(glyph_, disabled_) - QSet<QRgb>{kOlive};

    EXPECT_TRUE(std::any_of(enabled.begin(), enabled.end(), [](QRgb c) { return !IsGrey(c); }));
    ASSERT_FALSE(disabled.isEmpty());
    EXPECT_TRUE(std::all_of(disabled.begin(), disabled.end(), IsGrey));
    EXPECT_TRUE(disabled.contains(qRgb(255, 255, 255)));
}

// The icon of a button: each half with its olive pixels transparent and every
// other pixel as the glyph has it.
TEST_P(GlyphTest, IconShowsEachHalfWithOliveTransparent) {
    const QIcon icon = GlyphIcon(glyph_);

    for (const auto& [mode, half] :
         {std::pair{QIcon::Normal, enabled_}, std::pair{QIcon::Disabled, disabled_}}) {
        const QImage shown = icon.pixmap(QSize(18, 18), mode).toImage();
        ASSERT_EQ(shown.size(), QSize(18, 18)) << "mode " << mode;
        int transparent = 0;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 18; ++x) {
                const QRgb source = glyph_.pixel(half.left() + x, y);
                const QRgb pixel = shown.pixel(x, y);
                if (source == kOlive) {
                    EXPECT_EQ(qAlpha(pixel), 0) << "mode " << mode << " at " << x << "," << y;
                    ++transparent;
                } else {
                    EXPECT_EQ(pixel, source) << "mode " << mode << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(transparent, 0) << "mode " << mode;
        EXPECT_LT(transparent, 18 * 18) << "mode " << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphTest,
                         testing::Values(GlyphCase{"Close", &CloseGlyph},
                                         GlyphCase{"Retry", &RetryGlyph}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Glyphs, CloseAndRetryShowDifferentPictures) { EXPECT_NE(CloseGlyph(), RetryGlyph()); }

TEST(MonitorIcon, IsThirtyTwoSquareOfSixteenColoursWithTransparency) {
    const QImage icon = MonitorIcon();

    ASSERT_EQ(icon.size(), QSize(32, 32));
    ASSERT_TRUE(icon.hasAlphaChannel());
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
            transparent += alpha == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, 32 * 32 / 2);
    EXPECT_TRUE(kSixteenColours.contains(OpaqueColours(icon, icon.rect())));
}

// A grey case round a dark screen.
TEST(MonitorIcon, ShowsADarkScreenInAGreyCase) {
    const QImage icon = MonitorIcon();

    EXPECT_LT(qGray(icon.pixel(16, 12)), 64);
    const QSet<QRgb> colours = OpaqueColours(icon, icon.rect());
    EXPECT_TRUE(colours.contains(qRgb(192, 192, 192)) || colours.contains(qRgb(128, 128, 128)));
}

}  // namespace
