#include "WindowZoom.h"

#include <QWidget>
#include <cmath>

namespace {

constexpr char kBasePointSize[] = "basePointSize";
constexpr char kBaseWidth[] = "baseWidth";

// A widget's own size, kept the first time it is scaled.
double Base(QWidget* widget, const char* name, double now) {
    const QVariant kept = widget->property(name);
    if (kept.isValid()) return kept.toDouble();
    widget->setProperty(name, now);
    return now;
}

void Scale(QWidget* widget, double scale) {
    QFont font = widget->font();
    font.setPointSizeF(Base(widget, kBasePointSize, font.pointSizeF()) * scale);
    widget->setFont(font);
    if (widget->minimumWidth() == widget->maximumWidth() && widget->minimumWidth() > 0 &&
        !widget->inherits("QAbstractScrollArea")) {
        const double width = Base(widget, kBaseWidth, widget->minimumWidth());
        widget->setFixedWidth(static_cast<int>(std::lround(width * scale)));
    }
}

}  // namespace

void ScaleWindowTexts(QWidget* window, double scale) {
    Scale(window, scale);
    for (QWidget* child : window->findChildren<QWidget*>()) Scale(child, scale);
}
