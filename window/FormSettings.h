#pragma once

#include <QPoint>
#include <QSize>

class TForm1;

// Where the window opens on the screen, its frame's top-left corner.
inline constexpr QPoint kFormPosition{581, 547};

// The window's outer size, frame and title bar included.
inline constexpr QSize kFormSize{925, 606};

// Applies the stored settings of the main window that its form file does
// not hold: the fonts of the window and its controls, and the icon.
void ApplyFormSettings(TForm1& form);
