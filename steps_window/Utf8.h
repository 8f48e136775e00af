#pragma once

#include <QString>
#include <string>
#include <string_view>

// A text of the stepping, which is UTF-8, as the window shows it.
inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
