#include "Glyphs.h"

#include <QList>
#include <QPixmap>
#include <array>
#include <cstddef>

namespace {

// The 16 colours of the pictures, each with the letter that stands for it in
// the maps below.
struct PaletteEntry {
    char key;
    QRgb colour;
};

constexpr std::array<PaletteEntry, 16> kPalette = {{
    {'k', qRgb(0, 0, 0)},        // black
    {'m', qRgb(128, 0, 0)},      // maroon
    {'g', qRgb(0, 128, 0)},      // green
    {'.', qRgb(128, 128, 0)},    // olive: transparent
    {'n', qRgb(0, 0, 128)},      // navy
    {'p', qRgb(128, 0, 128)},    // purple
    {'t', qRgb(0, 128, 128)},    // teal
    {'d', qRgb(128, 128, 128)},  // grey
    {'s', qRgb(192, 192, 192)},  // silver
    {'r', qRgb(255, 0, 0)},      // red
    {'l', qRgb(0, 255, 0)},      // lime
    {'y', qRgb(255, 255, 0)},    // yellow
    {'b', qRgb(0, 0, 255)},      // blue
    {'f', qRgb(255, 0, 255)},    // fuchsia
    {'a', qRgb(0, 255, 255)},    // aqua
    {'w', qRgb(255, 255, 255)},  // white
}};

constexpr int kGlyphSide = 18;
constexpr int kIconSide = 32;

using GlyphMap = std::array<const char*, kGlyphSide>;
using IconMap = std::array<const char*, kIconSide>;

// A door under a green lamp.
constexpr GlyphMap kCloseMap = {
    "......kkkkkk......", ".....kllwwllk.....", ".....kllwlllk.....", ".....kglllggk.....",
    "......kggggk......", ".......kkkk.......", "..kkkkkkkkkkkkkk..", "..kssssssssssssk..",
    "..ksddddddddddsk..", "..ksdmmmmmmmmdsk..", "..ksdmrrrrrrmdsk..", "..ksdmrmmmmrmdsk..",
    "..ksdmrrrrrrmdsk..", "..ksdmmmmmmymdsk..", "..ksdmrrrrrrmdsk..", "..ksdmrmmmmrmdsk..",
    "..ksdmrrrrrrmdsk..", ".kkkkkkkkkkkkkkkk.",
};

// Two green arrows bent into a circle, turning clockwise.
constexpr GlyphMap kRetryMap = {
    "..................", "..................", "......gggggg......", ".....gllllllg.....",
    "....gllggggllg....", "...gggg....gllg...", "............gllg..", "...g.......gllllgg",
    "..glg.......glllg.", ".glllg.......glg..", "ggllllg.......g...", "..gllg............",
    "...gllg....gggg...", "....gllggggllg....", ".....gllllllg.....", "......gggggg......",
    "..................", "..................",
};

// A computer monitor: grey case, dark screen, stand.
constexpr IconMap kMonitorMap = {
    "................................", ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwwwwwwwwwwwwwwwwwk.", ".kwssssssssssssssssssssssssssdk.",
    ".kwsddddddddddddddddddddddddsdk.", ".kwsdkkkkkkkkkkkkkkkkkkkkkkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.", ".kwsdknntttnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdkntnnnnnnnnnnnnnnnnnnkdwdk.", ".kwsdkntnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdkntnnnnnnnnnnnnnnnnnnkdwdk.", ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.", ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.", ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.", ".kwsdkkkkkkkkkkkkkkkkkkkkkkdwdk.",
    ".kwsddddddddddddddddddddddddwdk.", ".kwsswwwwwwwwwwwwwwwwwwwwwwwwdk.",
    ".kwsssssssssssssssssssssglsssdk.", ".kwdddddddddddddddddddddddddddk.",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.", "............sddddddk............",
    "............sddddddk............", "............sddddddk............",
    "......kkkkkkkkkkkkkkkkkkkk......", "......kwwwwwwwwwwwwwwwwwwk......",
    "......kddddddddddddddddddk......", "......kkkkkkkkkkkkkkkkkkkk......",
    "................................", "................................",
};

// Places of olive, grey and white in the palette.
constexpr int kOlive = 3;
constexpr int kGrey = 7;
constexpr int kWhite = 15;

int PaletteIndex(char key) {
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
        if (kPalette[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return kOlive;
}

QImage PaletteImage(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const PaletteEntry& entry : kPalette) {
        colours.append(entry.colour);
    }
    image.setColorTable(colours);
    image.fill(kOlive);
    return image;
}

// Copies a map of letters into the image with its top-left corner at x0.
template <std::size_t Rows>
void Paint(QImage& image, const std::array<const char*, Rows>& map, int x0) {
    for (int y = 0; y < static_cast<int>(Rows); ++y) {
        for (int x = 0; map[y][x] != '\0'; ++x) {
            image.setPixel(x0 + x, y, PaletteIndex(map[y][x]));
        }
    }
}

// Black and the dark colours are the ink of the disabled image; the brighter
// colours fade into the button face.
bool IsInk(QRgb colour) { return qGray(colour) < 80; }

bool IsInkAt(const GlyphMap& map, int x, int y) {
    const int index = PaletteIndex(map[y][x]);
    return index != kOlive && IsInk(kPalette[index].colour);
}

// Puts the colour, shifted by the offset, on every ink pixel of the map.
void Stamp(QImage& image, const GlyphMap& map, int x0, int offset, int colour) {
    for (int y = 0; y + offset < kGlyphSide; ++y) {
        for (int x = 0; x + offset < kGlyphSide; ++x) {
            if (IsInkAt(map, x, y)) {
                image.setPixel(x0 + x + offset, y + offset, colour);
            }
        }
    }
}

// The disabled image: every ink pixel grey over a white copy one pixel down
// and to the right, as if etched into the button face.
void PaintDisabled(QImage& image, const GlyphMap& map, int x0) {
    Stamp(image, map, x0, 1, kWhite);
    Stamp(image, map, x0, 0, kGrey);
}

QImage Glyph(const GlyphMap& map) {
    QImage glyph = PaletteImage(2 * kGlyphSide, kGlyphSide);
    Paint(glyph, map, 0);
    PaintDisabled(glyph, map, kGlyphSide);
    return glyph;
}

// The picture with every pixel of the given colour made transparent.
QImage WithTransparent(const QImage& image, QRgb transparent) {
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (argb.pixel(x, y) == transparent) {
                argb.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return argb;
}

QPixmap HalfOf(const QImage& glyph, int x0, QRgb transparent) {
    const int side = glyph.height();
    return QPixmap::fromImage(WithTransparent(glyph.copy(x0, 0, side, side), transparent));
}

}  // namespace

QImage CloseGlyph() { return Glyph(kCloseMap); }

QImage RetryGlyph() { return Glyph(kRetryMap); }

QIcon GlyphIcon(const QImage& glyph) {
    const int side = glyph.height();
    const QRgb transparent = glyph.pixel(0, side - 1);
    QIcon icon;
    icon.addPixmap(HalfOf(glyph, 0, transparent), QIcon::Normal);
    icon.addPixmap(HalfOf(glyph, side, transparent), QIcon::Disabled);
    return icon;
}

QImage MonitorIcon() {
    QImage icon = PaletteImage(kIconSide, kIconSide);
    Paint(icon, kMonitorMap, 0);
    return WithTransparent(icon, kPalette[kOlive].colour);
}
