#pragma once

class QScrollArea;
class QWidget;

// The column in a scroll area as wide as the column needs, that scrolls
// upright on a screen too low for it, such as 1920 x 1080 at scale 2; Tab
// brings each of its controls into sight.
QScrollArea* ScrollingColumn(QWidget* column, const char* name);
