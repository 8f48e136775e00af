#pragma once

#include <QIcon>
#include <QImage>

// 36 x 18 pictures in the 16 standard colours, held in a colour table: the
// enabled image on the left, the grey disabled one on the right. The colour
// of the bottom-left pixel, olive, is transparent.
QImage CloseGlyph();
QImage RetryGlyph();

// Both halves of a glyph, as CloseGlyph and RetryGlyph give it with its
// colours in a colour table, as the normal and disabled modes of one icon.
QIcon GlyphIcon(const QImage& glyph);

// The 32 x 32 window icon of 16 colours: a computer monitor.
QImage MonitorIcon();
