#include "SpokenResults.h"

QString TestSpoken(const TestResultTexts& result) {
    const QString comparisons = result.comparisons == QLatin1String("1")
                                    ? QStringLiteral(" Vergleich. ")
                                    : QStringLiteral(" Vergleiche. ");
    return result.answer + QStringLiteral(", ") + result.comparisons + comparisons +
           QStringLiteral("Startzeit ") + result.start + QStringLiteral(", Endzeit ") + result.end +
           QStringLiteral(", Laufzeit ") + result.elapsed;
}

QString FillSpoken(int lines, const QString& kind) {
    return QString::number(lines) + QLatin1Char(' ') + kind + QLatin1Char('.');
}

QString SameValueKind(int value) {
    return QStringLiteral("gleiche Elemente mit dem Wert ") + QString::number(value);
}

QString TestAppearsSpoken() { return QStringLiteral("Testen ist jetzt verfügbar."); }

QString TestDisappearsSpoken() { return QStringLiteral("Testen ist ausgeblendet."); }

QString SameValueInputSpoken() { return QStringLiteral("Füllwert eingeben, dann Füllen drücken."); }
