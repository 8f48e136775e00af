#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "workbench.h"

// The value that the same-value fill takes from a text, or none when the
// fill refuses the text.
inline std::optional<std::int32_t> ParsedFillValue(const QString& text) {
    try {
        return ParseInteger(text.toStdString());
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}
