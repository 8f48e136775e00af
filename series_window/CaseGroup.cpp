#include "CaseGroup.h"

#include <QLabel>

#include "SeriesAccessibility.h"

CaseGroup::CaseGroup(QLabel* caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    InstallSeriesAccessibility();
}
