#include "ScreenCentre.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), window.size());
    placed.moveCenter(area.center());
    window.move(std::max(placed.x(), area.x()), std::max(placed.y(), area.y()));
}
