// Reads every input with ParseInteger and with a second, deliberately plain
// reading of the same rules, and stops at the first text on which the two
// disagree: accepted or refused, the value, the message.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "errors.h"
#include "parse_integer.h"

namespace {

// The regular expression library recurses once per character, so longer
// texts would overflow the stack of the plain reading, not of ParseInteger.
constexpr std::size_t kLongestText = 4096;

std::string WithoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

std::optional<std::int32_t> DecimalReading(const std::string& sign, const std::string& digits) {
    const std::string significant = WithoutLeadingZeros(digits);
    if (significant.size() > 10) return std::nullopt;
    long long value = significant.empty() ? 0 : std::stoll(significant);
    if (sign == "-") value = -value;
    if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> HexadecimalReading(const std::string& digits) {
    const std::string significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8) return std::nullopt;
    const unsigned long long pattern =
        significant.empty() ? 0 : std::stoull(significant, nullptr, 16);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
}

// The rules read straight off their wording: blanks, then the whole rest is
// either a signed decimal number or a prefixed hexadecimal one.
std::optional<std::int32_t> PlainReading(const std::string& text) {
    static const std::regex decimal(" *([+-]?)([0-9]+)");
    static const std::regex hexadecimal(" *(\\$|0x|0X|x|X)([0-9a-fA-F]+)");
    std::smatch parts;
    if (std::regex_match(text, parts, decimal)) return DecimalReading(parts[1], parts[2]);
    if (std::regex_match(text, parts, hexadecimal)) return HexadecimalReading(parts[2]);
    return std::nullopt;
}

[[noreturn]] void Disagree(const std::string& text, const char* what) {
    std::fprintf(stderr, "ParseInteger disagrees on '%s' (%zu bytes): %s\n", text.c_str(),
                 text.size(), what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLongestText) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string text(input);
    const std::optional<std::int32_t> expected = PlainReading(text);
    try {
        const std::int32_t value = ParseInteger(input);
        if (!expected) Disagree(text, "accepted a text that the rules refuse");
        if (value != *expected) Disagree(text, "gave another value");
    } catch (const EConvertError& error) {
        if (expected) Disagree(text, "refused a text that the rules accept");
        // The message is a C string, so like it the comparison ends at a NUL.
        const std::string message = "'" + text + "' ist kein gültiger Integerwert";
        if (std::strcmp(error.what(), message.c_str()) != 0) Disagree(text, "gave another message");
    }
    return 0;
}
