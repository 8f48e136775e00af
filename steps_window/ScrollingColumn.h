#pragma once

class QScrollArea;
class QString;
class QWidget;

// The column in a scroll area as wide as the column needs, that scrolls
// upright on a screen too low for it, such as 1920 x 1080 at scale 2; Tab
// brings each of its controls into sight.
QScrollArea* ScrollingColumn(QWidget* column, const QString& name);

// The width the scroll area needs for its column as the column's texts are
// now.
int NeededWidth(QScrollArea* scroller);

// Makes the scroll area as wide as its column needs, but no wider than
// most; a column wider than that scrolls sideways too.
void FitColumn(QScrollArea* scroller, int most);

// Grown texts give the window's left column ("leftColumn") at most three
// tenths of the window's width, or what it needs at the normal size where
// that is more, so that its controls are wholly in sight then; the
// pseudocode's columns ("rightColumn…") get at most seven twentieths of it,
// so that the array keeps a third of the width. textScale is the scale of
// the window's texts, 1 at their normal size.
void FitColumnsToWindow(QWidget* window, double textScale);
