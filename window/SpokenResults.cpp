#include "SpokenResults.h"

#include <QStringList>

namespace {

struct DurationUnit {
    std::int32_t milliseconds;
    const char* one;
    const char* many;
};

constexpr DurationUnit kUnits[] = {{3'600'000, "Stunde", "Stunden"},
                                   {60'000, "Minute", "Minuten"},
                                   {1000, "Sekunde", "Sekunden"},
                                   {1, "Millisekunde", "Millisekunden"}};

QString Counted(std::int32_t count, const DurationUnit& unit) {
    return QString::number(count) + QLatin1Char(' ') +
           QString::fromUtf8(count == 1 ? unit.one : unit.many);
}

}  // namespace

QString TestSpoken(const TestResultTexts& result) {
    const QString comparisons = result.comparisons == QLatin1String("1")
                                    ? QStringLiteral(" Vergleich. ")
                                    : QStringLiteral(" Vergleiche. ");
    return result.answer + QStringLiteral(", ") + result.comparisons + comparisons +
           QStringLiteral("Laufzeit ") + DurationSpoken(result.elapsedMilliseconds) +
           QLatin1Char('.');
}

QString DurationSpoken(std::int32_t milliseconds) {
    QStringList parts;
    std::int32_t rest = milliseconds;
    for (const DurationUnit& unit : kUnits) {
        const std::int32_t count = rest / unit.milliseconds;
        rest %= unit.milliseconds;
        if (count > 0) {
            parts.append(Counted(count, unit));
        }
    }
    return parts.isEmpty() ? Counted(0, kUnits[3]) : parts.join(QLatin1Char(' '));
}

QString FillSpoken(int lines, const QString& kind) {
    return QString::number(lines) + QLatin1Char(' ') + kind + QLatin1Char('.');
}

QString ResetSpoken(int lines) {
    return QStringLiteral("Zurückgesetzt auf ") + FillSpoken(lines, QStringLiteral("Nullen"));
}

QString SameValueKind(int value) {
    return QStringLiteral("gleiche Elemente mit dem Wert ") + QString::number(value);
}

QString TestAppearsSpoken() { return QStringLiteral("Testen ist jetzt verfügbar."); }

QString TestDisappearsSpoken() { return QStringLiteral("Testen ist ausgeblendet."); }

QString SearchedClampSpoken(const QString& searched, int dimension) {
    return QStringLiteral("Gesuchte Zahl auf ") + searched +
           QStringLiteral(" gesetzt, da die Dimension ") + QString::number(dimension) +
           QStringLiteral(" ist.");
}

QString SameValueInputSpoken() { return QStringLiteral("Füllwert eingeben, dann Füllen drücken."); }
