#pragma once

#include <QString>
#include <string_view>

// A text of a plain C++ core, which keeps its texts in UTF-8, for a window.
inline QString Utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
