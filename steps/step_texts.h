#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cell_state.h"

class Stepper;

// The German texts of a search, in UTF-8.

// The true minus sign, "−", as the window writes negative numbers.
inline constexpr std::string_view kMinusSign = "\u2212";

// A whole number as the window writes it: a true minus sign, no grouping.
std::string GermanInteger(std::int32_t value);

// "1 Vergleich", "42 Vergleichen", as after "nach".
std::string ComparisonsText(std::int32_t count);

// "1 Vergleich", "42 Vergleiche", as a count on its own.
std::string ComparisonCount(std::int32_t count);

// The sentence that tells what the last step did, or how the search stands
// before its first step. Linear:
// "Vergleich 3: Feld[2] = 17 ist nicht −42.",
// "Gefunden an Position 41 nach 42 Vergleichen: JA",
// "Alle 20 Positionen verglichen: NEIN". Binary:
// "Vergleich 2: Feld[7] = 15 ist kleiner als 20, also weiter rechts von
// Position 7.",
// "Kein Bereich mehr offen (Links = 8, Rechts = 7) nach 4 Vergleichen: NEIN".
std::string StatusSentence(const Stepper& stepper);

// Which of the binary search's variables point at the position, as the
// cell's label shows them: "Links", "Mitte", "Rechts", "Links Mitte", or
// nothing (and always nothing for the linear search).
std::string RangeMarks(const Stepper& stepper, std::int32_t position);

// What a cell of the array says to a screen reader:
// "Position 2, Wert 17, wird verglichen", "Position 7, Wert 15, wird
// verglichen, Mitte".
std::string CellDescription(std::int32_t position, std::int32_t value, CellState state,
                            const std::string& marks = {});
