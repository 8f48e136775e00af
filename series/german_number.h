#pragma once

#include <string>

// A number as German settings write it: a decimal comma and the given number
// of decimals, no grouping of thousands. 1234.5 with 2 decimals is "1234,50".
std::string GermanNumber(double value, int decimals);
