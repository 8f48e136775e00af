#include "ChartAccessible.h"

#include <QChart>

#include "SeriesChartView.h"

ChartAccessible::ChartAccessible(SeriesChartView* view)
    : QAccessibleWidget(view, QAccessible::Chart) {}

namespace {

// The title for the ear: "Vergleiche (Mittelwert)" as "Vergleiche, Mittelwert",
// since a German voice reads brackets out as words.
QString Heard(QString title) {
    return title.replace(QStringLiteral(" ("), QStringLiteral(", ")).remove(QLatin1Char(')'));
}

}  // namespace

// The description says what the chart shows; the widget's own accessible
// description, set after each series, says it for the series measured.
QString ChartAccessible::text(QAccessible::Text t) const {
    const QString title = Heard(static_cast<SeriesChartView*>(widget())->chart()->title());
    switch (t) {
        case QAccessible::Name:
            return title;
        case QAccessible::Description: {
            const bool both = static_cast<SeriesChartView*>(widget())->Measured().Measured(
                SearchAlgorithm::Binary);
            QString text =
                QStringLiteral("Diagramm ") + title +
                QStringLiteral(" über der Dimension N, ein Punkt je Schritt") +
                (both ? QStringLiteral(", Suche und Fall. ") : QStringLiteral(" und Fall. "));
            if (!widget()->accessibleDescription().isEmpty()) {
                text += widget()->accessibleDescription() + QLatin1Char(' ');
            }
            return text + QStringLiteral("Die Zahlen stehen in der Tabelle Messwerte.");
        }
        default:
            return QAccessibleWidget::text(t);
    }
}
