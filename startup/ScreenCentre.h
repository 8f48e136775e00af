#pragma once

class QWidget;

// Moves a top-level window, before it is first shown, into the middle of its
// screen's available area, its top-left corner never past the area's: where
// every desktop and every scale shows it whole, instead of where the desktop
// puts a window that names no place (Windows: the top-left corner). In a
// web page, which lays out the window itself, it does nothing.
void CentreOnScreen(QWidget& window);
