#include <windows.h>

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "FrameBeyondQt.h"

// The window's rectangle from the system, in physical pixels, against Qt's
// frame in device-independent ones: at 144 dpi a pixel of Qt's is 1.5.
QMargins FrameBeyondQt(const QWidget& window) {
    RECT outer{};
    if (!GetWindowRect(reinterpret_cast<HWND>(window.winId()), &outer)) return {};
    const double ratio = window.devicePixelRatioF();
    const QRect frame = window.frameGeometry();
    const auto beyond = [ratio](double qtEdge, LONG systemEdge) {
        return std::max(0, static_cast<int>(std::ceil(systemEdge / ratio - qtEdge)));
    };
    return {beyond(-frame.left(), -outer.left), beyond(-frame.top(), -outer.top),
            beyond(frame.left() + frame.width(), outer.right),
            beyond(frame.top() + frame.height(), outer.bottom)};
}
