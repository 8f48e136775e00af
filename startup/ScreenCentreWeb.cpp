#include <QWidget>

#include "ScreenCentre.h"

// The page lays out the program's window itself.
void CentreOnScreen(QWidget&) {}
