#pragma once

#include <QImage>

// The program's 32 x 32 icon: a row of four cells, two compared already,
// the third being compared under an arrow, the fourth not reached, in the
// colours of the array view, on white within a black frame; the outermost
// ring of pixels is transparent. The installed scalable icon draws the same
// rectangles.
QImage StepsIcon();
