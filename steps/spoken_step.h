#pragma once

#include <string>

class Stepper;

// What a screen reader is told of the scan, written for the ear: no
// brackets, equals signs or colons, which a German voice reads out as words
// at its usual punctuation level, and sentences that end in a full stop. The
// status line shows the same steps written for the eye (step_texts.h).

// How a step came to be shown: taken on its own (Schritt, Neu, a new number
// or fill, bis zum Ende), taken back (Zurück), or as a tick of the scan
// played on.
enum class StepPace { OneAtATime, Back, Played };

// How much of a step is told: the whole sentence, its short form, or
// nothing.
enum class StepTelling { Whole, Short, Silent };

// The fastest play, in comparisons per second, at which a screen reader is
// still told every step, in its short form: the whole sentence takes a
// voice some four seconds, the short form about one. Faster, even the short
// forms would queue up behind the animation.
inline constexpr int kMostToldPerSecond = 1;

// Every step taken on its own is told whole, and so is the answer; of a scan
// played at perSecond comparisons a second, every step in its short form up
// to kMostToldPerSecond, and above that nothing but the answer.
StepTelling TellingFor(StepPace pace, int perSecond, bool answered);

// "Vergleich 3. Position 2 hat den Wert 16, gesucht ist 17.",
// "Gefunden an Position 41 nach 42 Vergleichen. JA.",
// "Alle 20 Positionen verglichen. NEIN.",
// "Bereit. Gesucht wird 17 unter 20 Positionen."; the binary search's
// "Vergleich 2. Position 7 hat den Wert 15, kleiner als 20, also weiter
// rechts von Position 7." and "Kein Bereich mehr offen, Links ist 8, Rechts
// ist 7, nach 4 Vergleichen. NEIN."; after Zurück it begins "Zurück zu
// Vergleich 2." or "Zurück zum Anfang.".
std::string SpokenSentence(const Stepper& stepper, StepPace pace);

// "Position 2, Wert 16." for a comparison, the whole sentence otherwise.
std::string ShortSentence(const Stepper& stepper);

// The sentence for the telling, empty when nothing is told.
std::string ToldSentence(const Stepper& stepper, StepPace pace, StepTelling telling);

// Both searches side by side: each one's sentence after its name, and once
// both have answered "Lineare gegen binäre Suche, 20 gegen 5 Vergleiche.";
// empty when nothing is told.
std::string ToldSentenceOfBoth(const Stepper& linear, const Stepper& binary, StepPace pace,
                               StepTelling telling);
