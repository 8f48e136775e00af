#include "visible_text.h"

#include <vector>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kControlPictures = 0x2400;
constexpr char32_t kDeletePicture = 0x2421;
constexpr char32_t kEllipsis = 0x2026;

// The valid UTF-8 sequence at the start of a text: its length, 0 for none,
// and the character it encodes.
struct Sequence {
    std::size_t length = 0;
    char32_t code = 0;
};

Sequence FirstSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) return {1, lead};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {};
        code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < least || code > 0x10FFFF || surrogate) return {};
    return {length, code};
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char32_t Shown(char32_t code) {
    if (code < 0x20) return kControlPictures + code;
    if (code == 0x7F) return kDeletePicture;
    if (code >= 0x80 && code <= 0x9F) return kReplacement;
    return code;
}

// The characters of the text as they are shown.
std::vector<char32_t> ShownCharacters(std::string_view text) {
    std::vector<char32_t> shown;
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        shown.push_back(sequence.length == 0 ? kReplacement : Shown(sequence.code));
        text.remove_prefix(sequence.length == 0 ? 1 : sequence.length);
    }
    return shown;
}

std::string Utf8(const std::vector<char32_t>& characters, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) AppendUtf8(out, characters[i]);
    return out;
}

}  // namespace

std::string VisibleText(std::string_view utf8) {
    const std::vector<char32_t> shown = ShownCharacters(utf8);
    return Utf8(shown, 0, shown.size());
}

std::string VisibleText(std::string_view utf8, std::size_t shownCharacters) {
    const std::vector<char32_t> shown = ShownCharacters(utf8);
    if (shown.size() <= shownCharacters) return Utf8(shown, 0, shown.size());
    const std::size_t tail = shownCharacters / 2;
    const std::size_t head = shownCharacters - tail;
    std::string out = Utf8(shown, 0, head);
    AppendUtf8(out, kEllipsis);
    return out + Utf8(shown, shown.size() - tail, shown.size());
}
