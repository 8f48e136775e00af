#pragma once

#include <cstdint>
#include <string_view>

// Reads a signed 32-bit integer: leading spaces, then either an optionally
// signed decimal number or a hexadecimal one ("$", "x", "X", "0x" or "0X"
// and at most eight significant digits, taken as a 32-bit pattern), filling
// the rest of the text. Throws EConvertError for anything else.
std::int32_t ParseInteger(std::string_view text);
