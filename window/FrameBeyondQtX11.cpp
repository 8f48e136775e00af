#include <QWidget>

#include "FrameBeyondQt.h"

QMargins FrameBeyondQt(const QWidget&) { return {}; }
