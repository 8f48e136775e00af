// Takes every input as the text of one of the main window's number fields
// (Füllwert or the searched number) and follows it where the window takes
// it: read by ParseInteger, then either into the fill with one value and the
// presence test of that value, or, refused, into the error box's texts at
// several shortenings. Stops at the first input for which the fill or the
// test is wrong, or for which the box would not show the whole message
// around the user's text, would show a control character, or would fail.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ErrorBoxText.h"
#include "workbench.h"

namespace {

constexpr std::size_t kLongestText = 4096;
constexpr std::int32_t kDimension = 10;
const QString kWords = QStringLiteral("' ist kein gültiger Integerwert.");

[[noreturn]] void Fail(const std::string& text, const char* what) {
    std::fprintf(stderr, "field text of %zu bytes: %s\n", text.size(), what);
    std::abort();
}

bool ShowsAControlCharacter(const QString& shown) {
    for (const QChar c : shown) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return true;
    }
    return false;
}

void CheckFillAndTest(const std::string& text, std::int32_t value) {
    Dimension = kDimension;
    SilentListing listing;
    SameValueFill(listing, value);
    for (std::int32_t p = 0; p <= kDimension; ++p) {
        if (TestArray[p] != value) Fail(text, "the fill wrote another value");
    }
    const PresenceResult result = PresenceTest(value);
    if (!result.found || result.ComparisonCount != 1) Fail(text, "the test missed the value");
}

void CheckErrorBox(const std::string& text, const Exception& refusal) {
    const std::string& message = refusal.message();
    if (!refusal.quoted()) Fail(text, "the refusal does not quote the text");
    const QuotedPart quoted = *refusal.quoted();
    if (quoted.offset + quoted.length > message.size() ||
        message.compare(quoted.offset, quoted.length, text) != 0)
        Fail(text, "the message does not hold the whole text");
    const qsizetype whole = QuotedTextLength(message, quoted);
    const QString visible = QString::fromStdString(VisibleText(text));
    if (whole != visible.size()) Fail(text, "the text's shown length is wrong");
    for (const qsizetype length : {qsizetype{0}, qsizetype{1}, qsizetype{7}, whole}) {
        const QString shown = ErrorBoxText(message, quoted, length);
        const QString spoken = ErrorBoxSpokenText(message, quoted, length);
        if (ShowsAControlCharacter(shown) || ShowsAControlCharacter(spoken))
            Fail(text, "the box shows a control character");
        if (!shown.endsWith(kWords) || !spoken.endsWith(kWords) ||
            !spoken.startsWith(QLatin1Char('\'')))
            Fail(text, "the box lost the words around the text");
        if (length == whole && !spoken.contains(visible))
            Fail(text, "the box does not show the whole text where it fits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kLongestText) return 0;
    // What a field holds is a QString; the window hands ParseInteger its
    // UTF-8 bytes.
    const QString field =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string text = field.toStdString();
    try {
        CheckFillAndTest(text, ParseInteger(text));
    } catch (const EConvertError& refusal) {
        CheckErrorBox(text, refusal);
    }
    return 0;
}
