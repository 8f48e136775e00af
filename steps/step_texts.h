#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cell_state.h"
#include "step.h"

class Stepper;

// The German texts of a scan, in UTF-8.

// A whole number as the window writes it: a true minus sign, no grouping.
std::string GermanInteger(std::int32_t value);

// The sentence that tells what the last step did, or how the scan stands
// before its first step:
// "Vergleich 3: Feld[2] = 17 ist nicht −42.",
// "Gefunden an Position 41 nach 42 Vergleichen: JA",
// "Alle 20 Positionen verglichen: NEIN".
std::string StatusSentence(const Stepper& stepper);

// What a cell of the array says to a screen reader:
// "Position 2, Wert 17, wird verglichen".
std::string CellDescription(std::int32_t position, std::int32_t value, CellState state);

// The line of the pseudocode, without indentation.
std::string_view PseudocodeText(PseudocodeLine line);
// How far the line is indented, in levels.
int PseudocodeDepth(PseudocodeLine line);
