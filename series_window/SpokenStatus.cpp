#include "SpokenStatus.h"

#include <QFileInfo>

#include "Utf8Text.h"

namespace {

QString Number(std::int32_t n) { return Utf8Text(DecimalText(n)); }

QString PerComparison(const SeriesTable& table) {
    const std::optional<double> slope = NanosecondsPerComparison(table);
    if (!slope) {
        return QStringLiteral(
            "Eine Zeit je Vergleich gibt es erst mit zwei Schritten des schlechtesten Falls ab "
            "der Dimension 1000.");
    }
    return QStringLiteral("Je Vergleich ") + Utf8Text(GermanNumber(*slope, 3)) +
           QStringLiteral(" Nanosekunden, die Steigung des schlechtesten Falls.");
}

}  // namespace

QString FinishedSpoken(const SeriesTable& table, std::int32_t askedSteps, double elapsedSeconds) {
    const auto done = static_cast<std::int32_t>(table.rows.size());
    QString text = QStringLiteral("Fertig. ") + Number(done) +
                   (done == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritte")) +
                   QStringLiteral(" in ") + Utf8Text(GermanNumber(elapsedSeconds, 1)) +
                   QStringLiteral(" Sekunden gemessen.");
    if (done < askedSteps) {
        text += QStringLiteral(" Verlangt waren ") + Number(askedSteps) + QStringLiteral(". ") +
                Utf8Text(kMergedStepsNote);
    }
    return text + QLatin1Char(' ') + PerComparison(table);
}

QString StoppedSpoken(const SeriesTable& table) {
    return QStringLiteral("Abgebrochen. ") + Number(static_cast<std::int32_t>(table.rows.size())) +
           QStringLiteral(" von ") + Number(table.stepCount) +
           (table.stepCount == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritten")) +
           QStringLiteral(" gemessen.");
}

QString SavedSpoken(const QString& csvPath) {
    return QStringLiteral("Gespeichert als ") + QFileInfo(csvPath).fileName() +
           QStringLiteral(", daneben die Arbeitsmappe und die Diagramme als PNG und SVG.");
}
