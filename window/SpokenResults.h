#pragma once

// What the main window tells a screen reader after a command, written for
// the ear: the answer and count a test leaves in the result fields and the
// time it took in words, and what a fill put into the list. The clock times
// stay in their fields, where a screen reader reads them on request; read
// out with each test, their colons were spoken as words.

#include <QString>
#include <cstdint>

// What a test leaves in the window's result fields, as spoken.
struct TestResultTexts {
    QString answer;
    QString comparisons;
    std::int32_t elapsedMilliseconds = 0;
};

// "NEIN, 1000 Vergleiche. Laufzeit 0 Millisekunden."
QString TestSpoken(const TestResultTexts& result);

// "0 Millisekunden", "1 Sekunde 250 Millisekunden", "1 Stunde 2 Minuten":
// the parts that are not zero, each with its unit.
QString DurationSpoken(std::int32_t milliseconds);

// "1000 Zufallszahlen." for lines lines of the kind named.
QString FillSpoken(int lines, const QString& kind);

// "Zurückgesetzt auf 1000 Nullen." after the reset to lines zeros.
QString ResetSpoken(int lines);

// The kind of a fill with one value, for FillSpoken.
QString SameValueKind(int value);

// Added when a command makes the button "Testen" appear or disappear.
QString TestAppearsSpoken();
QString TestDisappearsSpoken();

// "Gesuchte Zahl auf +10 gesetzt, da die Dimension 10 ist." when a smaller
// dimension clamped the searched number, shown as searched.
QString SearchedClampSpoken(const QString& searched, int dimension);

// Said when the same-value command opens its input.
QString SameValueInputSpoken();
