#include "StatusTexts.h"

#include <QDir>

#include "Utf8Text.h"

namespace {

QString Number(std::int32_t n) { return Utf8Text(DecimalText(n)); }

QString Seconds(double seconds) { return Utf8Text(GermanNumber(seconds, 1)) + " s"; }

QString Microseconds(std::int64_t nanoseconds) {
    return Utf8Text(GermanNumber(static_cast<double>(nanoseconds) / 1000, kTimingDecimals)) +
           QStringLiteral(" µs");
}

QString Steps(std::int32_t n) {
    return Number(n) + (n == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritte"));
}

}  // namespace

QString ReadyText() { return QStringLiteral("Bereit: Einstellungen wählen und „Messen“ drücken."); }

QString RunningText(const SeriesProgress& progress, double elapsedSeconds) {
    if (progress.stepCount == 0) return QStringLiteral("Die Messung beginnt …");
    QString text = QStringLiteral("Schritt ") + Number(progress.stepsDone) +
                   QStringLiteral(" von ") + Number(progress.stepCount) +
                   QStringLiteral(" gemessen");
    if (progress.fractionDone > 0 && progress.fractionDone < 1) {
        const double remaining =
            elapsedSeconds * (1 - progress.fractionDone) / progress.fractionDone;
        text += QStringLiteral(", noch etwa ") + Seconds(remaining);
    }
    return text;
}

QString FinishedText(const SeriesTable& table, std::int32_t askedSteps, double elapsedSeconds) {
    const auto done = static_cast<std::int32_t>(table.rows.size());
    QString text = QStringLiteral("Fertig: ") + Steps(done) + QStringLiteral(" in ") +
                   Seconds(elapsedSeconds) + QStringLiteral(" gemessen.");
    if (done < askedSteps) {
        text += QStringLiteral(" Verlangt waren ") + Number(askedSteps) + QStringLiteral("; ") +
                Utf8Text(kMergedStepsNote);
    }
    return text;
}

QString StoppedText(const SeriesTable& table) {
    return QStringLiteral("Abgebrochen: ") + Number(static_cast<std::int32_t>(table.rows.size())) +
           QStringLiteral(" von ") + Number(table.stepCount) +
           (table.stepCount == 1 ? QStringLiteral(" Schritt") : QStringLiteral(" Schritten")) +
           QStringLiteral(" gemessen.");
}

QString SavedText(const QString& csvPath) {
    return QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(csvPath) +
           QStringLiteral(", daneben die Arbeitsmappe (.xlsx) und die Diagramme als PNG und SVG.");
}

std::string SlopeName(const SeriesTable& table) {
    if (table.Measured(SearchAlgorithm::Binary))
        return "ns je Vergleich der linearen Suche (Steigung ihres schlechtesten Falls)";
    return "ns je Vergleich (Steigung des schlechtesten Falls)";
}

QString TimingText(const SeriesTable& table) {
    QString text = QString::fromUtf8(kClockCostName) + QStringLiteral(": ") +
                   Microseconds(table.clockOverheadNanoseconds) + QStringLiteral(", abgezogen; ") +
                   QString::fromUtf8(kClockResolutionName) + QStringLiteral(": ") +
                   Microseconds(table.clockResolutionNanoseconds) + QStringLiteral(".");
    const std::optional<double> slope = NanosecondsPerComparison(table);
    text += QStringLiteral("\n") + Utf8Text(SlopeName(table)) + QStringLiteral(": ");
    text += slope ? Utf8Text(GermanNumber(*slope, kTimingDecimals)) : QStringLiteral("–");
    return text;
}
