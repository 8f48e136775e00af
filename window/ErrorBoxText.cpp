#include "ErrorBoxText.h"

#include "visible_text.h"

namespace {

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
const QString kEllipsis(QChar(0x2026));

bool TakesFullStop(const std::string& message) {
    return !message.empty() &&
           static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.');
}

bool OpensIsolate(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; }

// The text inside an isolate of its own. Isolates that the text closes
// without opening them get openings in front, those it leaves open get
// closings behind, so nothing in it reaches the words around it.
QString Isolated(const QString& text) {
    qsizetype open = 0;
    qsizetype unopened = 0;
    for (const QChar c : text) {
        if (OpensIsolate(c)) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            open > 0 ? --open : ++unopened;
        }
    }
    return QString(unopened + 1, kFirstStrongIsolate) + text +
           QString(open + 1, kPopDirectionalIsolate);
}

// The text, or its first and last characters around "…" when it is longer
// than shownLength; a character pair is never split.
QString Shortened(const QString& text, qsizetype shownLength) {
    if (text.size() <= shownLength) return text;
    qsizetype head = shownLength - shownLength / 2;
    qsizetype tail = shownLength / 2;
    if (head > 0 && text[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate()) --tail;
    return text.left(head) + kEllipsis + text.right(tail);
}

QString FromBytes(const std::string& message, std::size_t offset, std::size_t length) {
    return QString::fromStdString(message.substr(offset, length));
}

// The user's text within the message, every character of it visible.
QString Quoted(const std::string& message, QuotedPart quoted) {
    return QString::fromStdString(
        VisibleText(std::string_view(message).substr(quoted.offset, quoted.length)));
}

}  // namespace

QString ErrorBoxText(const std::string& message) {
    QString text = QString::fromStdString(message);
    if (TakesFullStop(message)) text += u'.';
    return text;
}

namespace {

// The message with the user's text shortened to shownLength, the text
// passed through mark before it goes in.
QString WithQuotedPart(const std::string& message, QuotedPart quoted, qsizetype shownLength,
                       QString (*mark)(const QString&)) {
    const std::size_t end = quoted.offset + quoted.length;
    QString text = FromBytes(message, 0, quoted.offset) +
                   mark(Shortened(Quoted(message, quoted), shownLength)) +
                   FromBytes(message, end, message.size() - end);
    if (TakesFullStop(message)) text += u'.';
    return text;
}

QString Unmarked(const QString& text) { return text; }

}  // namespace

QString ErrorBoxText(const std::string& message, QuotedPart quoted, qsizetype shownLength) {
    return kLeftToRightMark + WithQuotedPart(message, quoted, shownLength, &Isolated);
}

QString ErrorBoxSpokenText(const std::string& message, QuotedPart quoted, qsizetype shownLength) {
    return WithQuotedPart(message, quoted, shownLength, &Unmarked);
}

qsizetype QuotedTextLength(const std::string& message, QuotedPart quoted) {
    return Quoted(message, quoted).size();
}
