#include "parse_integer.h"

#include <string>

#include "errors.h"

namespace {

[[noreturn]] void Refuse(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' ist kein gültiger Integerwert");
    throw EConvertError(message, QuotedPart{1, text.size()});
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the hexadecimal prefix at the start of rest, or 0.
std::size_t HexPrefixLength(std::string_view rest) {
    if (rest.starts_with("0x") || rest.starts_with("0X")) return 2;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) return 1;
    return 0;
}

bool ParseHexadecimal(std::string_view digits, std::int32_t& value) {
    if (digits.empty()) return false;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return false;
        if (significant > 0 || digit != 0) ++significant;
        if (significant > 8) return false;
        pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(pattern);
    return true;
}

bool ParseDecimal(std::string_view number, std::int32_t& value) {
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) number.remove_prefix(1);
    if (number.empty()) return false;
    const std::int64_t limit = negative ? 2'147'483'648LL : 2'147'483'647LL;
    std::int64_t magnitude = 0;
    for (const char c : number) {
        if (!IsDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace

std::int32_t ParseInteger(std::string_view text) {
    std::string_view rest = text;
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    std::int32_t value = 0;
    const std::size_t prefix = HexPrefixLength(rest);
    const bool valid =
        prefix > 0 ? ParseHexadecimal(rest.substr(prefix), value) : ParseDecimal(rest, value);
    if (!valid) Refuse(text);
    return value;
}
