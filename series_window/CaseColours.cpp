#include "CaseColours.h"

#include <array>

QColor CaseColour(SearchCase c) {
    static const std::array<QColor, kCaseCount> kColours = {
        QColor(0x1b, 0x7a, 0x2f), QColor(0x1f, 0x4e, 0xc8), QColor(0xc0, 0x1c, 0x28)};
    return kColours[CaseIndex(c)];
}
