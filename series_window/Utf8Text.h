#pragma once

#include <QString>
#include <string_view>

// A text of the series, UTF-8 as the series keeps it, for the window.
inline QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
