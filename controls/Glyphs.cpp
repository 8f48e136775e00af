#include "Glyphs.h"

#include <QPixmap>

namespace {

// The pictures as XPM maps, one letter a pixel: k black, m maroon, g green,
// . olive, n navy, t teal, d grey, s silver, r red, l lime, y yellow and
// w white.
// clang-format off

// A door under a green lamp; beside it the door etched into the button face.
const char* const kCloseXpm[] = {
    "36 18 10 1",
    "k c #000000",
    "m c #800000",
    "g c #008000",
    ". c #808000",  // olive, drawn transparent
    "d c #808080",
    "s c #C0C0C0",
    "r c #FF0000",
    "l c #00FF00",
    "y c #FFFF00",
    "w c #FFFFFF",
    "......kkkkkk............dddddd......",
    ".....kllwwllk..........d.wwwwwd.....",
    ".....kllwlllk..........dw.....dw....",
    ".....kglllggk..........dd...dddw....",
    "......kggggk............ddddddww....",
    ".......kkkk..............ddddww.....",
    "..kkkkkkkkkkkkkk....dddddddddddddd..",
    "..kssssssssssssk....dwwwwwwwwwwwwdw.",
    "..ksddddddddddsk....dw...........dw.",
    "..ksdmmmmmmmmdsk....dw.dddddddd..dw.",
    "..ksdmrrrrrrmdsk....dw.dwwwwwwdw.dw.",
    "..ksdmrmmmmrmdsk....dw.dwdddd.dw.dw.",
    "..ksdmrrrrrrmdsk....dw.dw.wwwwdw.dw.",
    "..ksdmmmmmmymdsk....dw.dddddd.dw.dw.",
    "..ksdmrrrrrrmdsk....dw.dwwwwwwdw.dw.",
    "..ksdmrmmmmrmdsk....dw.dwdddd.dw.dw.",
    "..ksdmrrrrrrmdsk....dw.dw.wwwwdw.dw.",
    ".kkkkkkkkkkkkkkkk..dddddddddddddddd."
};

// Two green arrows bent into a circle, turning clockwise; beside them the
// arrows etched into the button face.
const char* const kRetryXpm[] = {
    "36 18 5 1",
    "g c #008000",
    ". c #808000",  // olive, drawn transparent
    "d c #808080",
    "l c #00FF00",
    "w c #FFFFFF",
    "....................................",
    "....................................",
    "......gggggg............dddddd......",
    ".....gllllllg..........d.wwwwwd.....",
    "....gllggggllg........d.wdddd..d....",
    "...gggg....gllg......dddd.wwwd..d...",
    "............gllg......wwww....d..d..",
    "...g.......gllllgg...d.......d.w..dd",
    "..glg.......glllg...d.d.......d...dw",
    ".glllg.......glg...d.w.d.......d.d.w",
    "ggllllg.......g...ddw...d.......d.w.",
    "..gllg.............wd..d.w.......w..",
    "...gllg....gggg......d..d....dddd...",
    "....gllggggllg........d..dddd.wdww..",
    ".....gllllllg..........d..wwwwd.w...",
    "......gggggg............dddddd.w....",
    ".........................wwwwww.....",
    "...................................."
};

// A computer monitor: grey case, dark screen, stand; transparent round it.
const char* const kMonitorXpm[] = {
    "32 32 9 1",
    "k c #000000",
    "g c #008000",
    ". c None",
    "n c #000080",
    "t c #008080",
    "d c #808080",
    "s c #C0C0C0",
    "l c #00FF00",
    "w c #FFFFFF",
    "................................",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwwwwwwwwwwwwwwwwwk.",
    ".kwssssssssssssssssssssssssssdk.",
    ".kwsddddddddddddddddddddddddsdk.",
    ".kwsdkkkkkkkkkkkkkkkkkkkkkkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknntttnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdkntnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdkntnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdkntnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdknnnnnnnnnnnnnnnnnnnnkdwdk.",
    ".kwsdkkkkkkkkkkkkkkkkkkkkkkdwdk.",
    ".kwsddddddddddddddddddddddddwdk.",
    ".kwsswwwwwwwwwwwwwwwwwwwwwwwwdk.",
    ".kwsssssssssssssssssssssglsssdk.",
    ".kwdddddddddddddddddddddddddddk.",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    "............sddddddk............",
    "............sddddddk............",
    "............sddddddk............",
    "......kkkkkkkkkkkkkkkkkkkk......",
    "......kwwwwwwwwwwwwwwwwwwk......",
    "......kddddddddddddddddddk......",
    "......kkkkkkkkkkkkkkkkkkkk......",
    "................................",
    "................................"
};

// clang-format on

// One half of a glyph, with the colour of the glyph's bottom-left pixel made
// transparent in its colour table.
QPixmap HalfOf(const QImage& glyph, int x0) {
    const int side = glyph.height();
    QImage half = glyph.copy(x0, 0, side, side);
    half.setColor(glyph.pixelIndex(0, side - 1), qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(half);
}

}  // namespace

QImage CloseGlyph() { return QImage(kCloseXpm); }

QImage RetryGlyph() { return QImage(kRetryXpm); }

QIcon GlyphIcon(const QImage& glyph) {
    QIcon icon;
    icon.addPixmap(HalfOf(glyph, 0), QIcon::Normal);
    icon.addPixmap(HalfOf(glyph, glyph.height()), QIcon::Disabled);
    return icon;
}

QImage MonitorIcon() { return QImage(kMonitorXpm).convertToFormat(QImage::Format_ARGB32); }
