#pragma once

class QScrollArea;
class QWidget;

// The column in a scroll area as wide as the column needs, that scrolls
// upright on a screen too low for it, such as 1920 x 1080 at scale 2; Tab
// brings each of its controls into sight.
QScrollArea* ScrollingColumn(QWidget* column, const char* name);

// Makes the scroll area as wide as its column needs now, its texts grown to
// the scale, but no wider than share, or than the column needs at the
// normal size where that is more; a column wider scrolls sideways too.
void FitColumn(QScrollArea* scroller, int share, double scale);
