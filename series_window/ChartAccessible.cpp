#include "ChartAccessible.h"

#include <QChart>

#include "SeriesChartView.h"

ChartAccessible::ChartAccessible(SeriesChartView* view)
    : QAccessibleWidget(view, QAccessible::Chart) {}

QString ChartAccessible::text(QAccessible::Text t) const {
    const QString title = static_cast<SeriesChartView*>(widget())->chart()->title();
    switch (t) {
        case QAccessible::Name:
            return title;
        case QAccessible::Description:
            return QStringLiteral("Diagramm: ") + title +
                   QStringLiteral(
                       " über der Dimension N, ein Punkt je Schritt und Fall. "
                       "Die Zahlen stehen in der Tabelle Messwerte.");
        default:
            return QAccessibleWidget::text(t);
    }
}
