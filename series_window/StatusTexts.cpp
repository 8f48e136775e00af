#include "StatusTexts.h"

#include <QDir>

#include "Utf8Text.h"

namespace {

QString Number(std::int32_t n) { return Utf8Text(DecimalText(n)); }

QString Seconds(double seconds) { return Utf8Text(GermanNumber(seconds, 1)) + " s"; }

}  // namespace

QString ReadyText() { return QStringLiteral("Bereit: Einstellungen wählen und „Messen“ drücken."); }

QString RunningText(const SeriesProgress& progress, double elapsedSeconds) {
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

QString FinishedText(std::int32_t steps, double elapsedSeconds) {
    return QStringLiteral("Fertig: ") + Number(steps) + QStringLiteral(" Schritte in ") +
           Seconds(elapsedSeconds) + QStringLiteral(" gemessen.");
}

QString StoppedText(std::int32_t stepsDone, std::int32_t stepCount) {
    return QStringLiteral("Abgebrochen: ") + Number(stepsDone) + QStringLiteral(" von ") +
           Number(stepCount) + QStringLiteral(" Schritten gemessen.");
}

QString SavedText(const QString& csvPath) {
    return QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(csvPath) +
           QStringLiteral(" und die beiden Diagramme daneben.");
}
