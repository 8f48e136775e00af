#pragma once

#include <QImage>

// The program's 32 x 32 icon: three rows of measured points over two axes,
// flat, rising by half and rising fully, in the colours of the three cases,
// on white within a black frame; the outermost ring of pixels is
// transparent. The installed scalable icon draws the same rectangles.
QImage SeriesIcon();
