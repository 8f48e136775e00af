#include "own_values.h"

#include <charconv>
#include <limits>

#include "step_texts.h"

namespace {

bool Separator(char c) { return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n'; }

// The items between separators, in order.
std::vector<std::string_view> Items(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && Separator(text[start])) ++start;
        std::size_t end = start;
        while (end < text.size() && !Separator(text[end])) ++end;
        if (end > start) items.push_back(text.substr(start, end - start));
        start = end;
    }
    return items;
}

enum class Reading { Number, NotANumber, OutOfRange };

// An optional sign ("+", "-" or "−") and decimal digits, nothing else.
Reading Read(std::string_view item, std::int32_t& value) {
    bool negative = false;
    if (item.starts_with(kMinusSign) || item.starts_with('-')) {
        negative = true;
        item.remove_prefix(item.starts_with('-') ? 1 : kMinusSign.size());
    } else if (item.starts_with('+')) {
        item.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const char* last = item.data() + item.size();
    const auto [end, error] = std::from_chars(item.data(), last, magnitude);
    if (item.empty() || end != last || item.front() == '-') return Reading::NotANumber;
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::numeric_limits<std::int32_t>::max();
    if (error == std::errc::result_out_of_range || magnitude > static_cast<std::uint64_t>(limit))
        return Reading::OutOfRange;
    const auto wide = static_cast<std::int64_t>(magnitude);
    value = static_cast<std::int32_t>(negative ? -wide : wide);
    return Reading::Number;
}

std::string Entry(std::size_t index, std::string_view item) {
    return "Eintrag " + std::to_string(index + 1) + ", \u201E" + std::string(item) + "\u201C,";
}

}  // namespace

OwnValues ReadOwnValues(std::string_view text) {
    OwnValues own;
    const std::vector<std::string_view> items = Items(text);
    if (items.empty()) {
        own.refusal =
            "Bitte mindestens eine Zahl eingeben, getrennt durch Kommas, Semikolons "
            "oder Leerzeichen.";
        return own;
    }
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index == kMostOwnValues) {
            own.refusal = "Höchstens " + std::to_string(kMostOwnValues) +
                          " Zahlen: " + Entry(index, items[index]) + " ist eine zu viel.";
            own.values.clear();
            return own;
        }
        std::int32_t value = 0;
        const Reading reading = Read(items[index], value);
        if (reading == Reading::Number) {
            own.values.push_back(value);
            continue;
        }
        own.refusal = Entry(index, items[index]) +
                      (reading == Reading::NotANumber
                           ? " ist keine ganze Zahl."
                           : " liegt nicht zwischen " +
                                 GermanInteger(std::numeric_limits<std::int32_t>::min()) + " und " +
                                 GermanInteger(std::numeric_limits<std::int32_t>::max()) + ".");
        own.values.clear();
        return own;
    }
    return own;
}
