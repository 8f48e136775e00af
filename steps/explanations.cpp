#include "explanations.h"

#include <cmath>

#include "expected_counts.h"
#include "step_texts.h"

namespace {

// A mean to two decimals, with a decimal comma: "10,50".
std::string Decimal(double value) {
    const auto hundredths = static_cast<std::int64_t>(std::llround(value * 100));
    const std::int64_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + "," + (cents < 10 ? "0" : "") + std::to_string(cents);
}

bool Linear(SearchAlgorithm a) { return a == SearchAlgorithm::Linear; }

std::string Best(SearchAlgorithm a, std::int32_t n) {
    if (Linear(a))
        return "Bester Fall: die Zahl steht an Position 0, die zuerst verglichen wird: "
               "1 Vergleich.";
    return "Bester Fall: die Zahl steht in der ersten Mitte, Position (N \u2212 1) div 2 = " +
           GermanInteger((n - 1) / 2) + ": 1 Vergleich.";
}

std::string Average(SearchAlgorithm a, std::int32_t n) {
    const std::string mean = Decimal(ExpectedComparisons(a, SearchCase::Average, n));
    const std::string start = "Mittlerer Fall: die Zahl einer zufällig gewählten Position. ";
    if (Linear(a))
        return start + "Gemittelt über alle Positionen sind es (N + 1) / 2 = " + mean +
               " Vergleiche (bei lauter verschiedenen Werten).";
    return start + "Gemittelt über alle Positionen sind es " + mean +
           " Vergleiche, genau berechnet (bei lauter verschiedenen Werten).";
}

std::string Worst(SearchAlgorithm a, std::int32_t n) {
    if (Linear(a))
        return "Schlechtester Fall: eine Zahl, die das Feld nicht enthält: alle N = " +
               GermanInteger(n) + " Positionen werden verglichen.";
    return "Schlechtester Fall: eine Zahl größer als alle Werte: \u230Alog\u2082 N\u230B + 1 = " +
           GermanInteger(FloorLog2(n) + 1) + " Vergleiche; mehr braucht keine Suche.";
}

}  // namespace

std::string AlgorithmExplanation(SearchAlgorithm a) {
    if (Linear(a))
        return "Lineare Suche: vergleicht die Positionen der Reihe nach ab 0 mit der gesuchten "
               "Zahl, bis sie gefunden ist oder alle verglichen sind. Das Feld darf ungeordnet "
               "sein.";
    return "Binäre Suche: braucht ein aufsteigend sortiertes Feld. Sie vergleicht die Mitte des "
           "offenen Bereichs Links bis Rechts mit der gesuchten Zahl, ein Vergleich mit drei "
           "Ausgängen (gleich, kleiner, größer), und sucht nur in der Hälfte weiter, in der die "
           "Zahl stehen kann. Bei gleichen Werten findet sie eine ihrer Positionen, nicht "
           "unbedingt die erste.";
}

std::string CaseExplanation(SearchAlgorithm a, SearchCase c, std::int32_t n) {
    switch (c) {
        case SearchCase::Best:
            return Best(a, n);
        case SearchCase::Average:
            return Average(a, n);
        case SearchCase::Worst:
            break;
    }
    return Worst(a, n);
}

std::string NotHeldExplanation(SearchAlgorithm a, std::int32_t n) {
    if (Linear(a))
        return "Nicht enthalten: alle N = " + GermanInteger(n) +
               " Positionen werden verglichen, dann NEIN.";
    const CountRange range = NotHeldComparisons(a, n);
    const std::string counts = range.fewest == range.most ? GermanInteger(range.most)
                                                          : GermanInteger(range.fewest) + " oder " +
                                                                GermanInteger(range.most);
    return "Nicht enthalten: " + counts +
           " Vergleiche (\u230Alog\u2082 N\u230B oder "
           "\u230Alog\u2082 N\u230B + 1), bis kein Bereich mehr offen ist, dann NEIN.";
}

std::string UnsortedExplanation() {
    std::string text(AscendingNeed());
    return text + " Dieses Feld ist nicht sortiert.";
}
