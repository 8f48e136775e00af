#include "CaseStyle.h"

#include <array>

QColor CaseColour(SearchCase c) {
    static const std::array<QColor, kCaseCount> kColours = {
        QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00), QColor(0x3c, 0x3c, 0x3c)};
    return kColours[CaseIndex(c)];
}

QScatterSeries::MarkerShape CaseShape(SearchCase c) {
    static constexpr std::array<QScatterSeries::MarkerShape, kCaseCount> kShapes = {
        QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
        QScatterSeries::MarkerShapeTriangle};
    return kShapes[CaseIndex(c)];
}
