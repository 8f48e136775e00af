#pragma once

class QWidget;

// Scales every text of a window and its children, and the widths fixed for
// texts that wrap, to the scale of their size when first scaled: 1 is the
// size each had then. Widgets whose width is fixed keep it in proportion.
void ScaleWindowTexts(QWidget* window, double scale);
