#include "german_number.h"

#include <algorithm>
#include <charconv>

std::string GermanNumber(double value, int decimals) {
    char digits[64];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::replace(digits, result.ptr, '.', ',');
    return std::string(digits, result.ptr);
}
