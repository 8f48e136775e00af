#include "CaseStyle.h"

#include <QPainter>
#include <QPixmap>
#include <array>

QColor CaseColour(SearchCase c) { return QColor::fromRgb(kCaseRgb[CaseIndex(c)]); }

QScatterSeries::MarkerShape CaseShape(SearchCase c) {
    static constexpr std::array<QScatterSeries::MarkerShape, kCaseCount> kShapes = {
        QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
        QScatterSeries::MarkerShapeTriangle};
    return kShapes[CaseIndex(c)];
}

QIcon CaseIcon(SearchCase c) {
    constexpr int kSide = 16;
    QPixmap marker(kSide, kSide);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(CaseColour(c).darker(150), 1));
    painter.setBrush(CaseColour(c));
    const QRectF box(2.5, 2.5, kSide - 5, kSide - 5);
    switch (CaseShape(c)) {
        case QScatterSeries::MarkerShapeCircle:
            painter.drawEllipse(box);
            break;
        case QScatterSeries::MarkerShapeTriangle:
            painter.drawPolygon(QPolygonF(
                {QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}));
            break;
        default:
            painter.drawRect(box);
            break;
    }
    return QIcon(marker);
}
