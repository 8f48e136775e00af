#include "decimal_text.h"

#include <charconv>

std::string DecimalText(std::int32_t value) {
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}
