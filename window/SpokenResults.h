#pragma once

// What the main window tells a screen reader after a command, in the words
// and numbers the window shows: the texts of the result fields after a
// test, and what a fill put into the list.

#include <QString>

// The texts a test leaves in the window's result fields.
struct TestResultTexts {
    QString answer;
    QString comparisons;
    QString start;
    QString end;
    QString elapsed;
};

// "NEIN, 1000 Vergleiche. Startzeit …, Endzeit …, Laufzeit …"
QString TestSpoken(const TestResultTexts& result);

// "1000 Zufallszahlen." for lines lines of the kind named.
QString FillSpoken(int lines, const QString& kind);

// The kind of a fill with one value, for FillSpoken.
QString SameValueKind(int value);

// Added when a command makes the button "Testen" appear or disappear.
QString TestAppearsSpoken();
QString TestDisappearsSpoken();

// Said when the same-value command opens its input.
QString SameValueInputSpoken();
