#pragma once

#include <QMargins>

class QWidget;

// How far the rectangle that the desktop counts as a shown window reaches
// beyond the frame Qt reports for it: on Windows the resize borders, which
// Windows 10 and 11 leave invisible and Qt leaves out, but which Wine draws;
// nothing on X, where the window manager's frame is Qt's.
QMargins FrameBeyondQt(const QWidget& window);
