#include "pseudocode.h"

#include <array>
#include <cstddef>

namespace {

// A line as shown, as told to a screen reader (in words where the line
// has symbols a voice would read out as words), and its indentation.
struct LineText {
    std::string_view text;
    std::string_view spoken;
    int depth;
};

constexpr std::array<LineText, kPseudocodeLineCount> kLines = {{
    {"für Position von 0 bis N \u2212 1:", "für Position von 0 bis N minus 1", 0},
    {"wenn Feld[Position] = gesucht:", "wenn Feld an der Position gleich gesucht ist", 1},
    {"antworte JA und halte an", "antworte JA und halte an", 2},
    {"antworte NEIN", "antworte NEIN", 0},
    {"Links \u2190 0; Rechts \u2190 N \u2212 1", "Links wird 0, Rechts wird N minus 1", 0},
    {"solange Links \u2264 Rechts:", "solange Links kleiner oder gleich Rechts ist", 0},
    {"Mitte \u2190 (Links + Rechts) div 2",
     "Mitte wird Links plus Rechts, ganzzahlig geteilt durch 2", 1},
    {"ein Vergleich, Feld[Mitte] mit gesucht:", "ein Vergleich von Feld an der Mitte mit gesucht",
     1},
    {"gleich: antworte JA und halte an", "wenn gleich, antworte JA und halte an", 2},
    {"kleiner: Links \u2190 Mitte + 1", "wenn kleiner, wird Links Mitte plus 1", 2},
    {"größer: Rechts \u2190 Mitte \u2212 1", "wenn größer, wird Rechts Mitte minus 1", 2},
    {"antworte NEIN", "antworte NEIN", 0},
}};

constexpr std::array<PseudocodeLine, 4> kLinear = {PseudocodeLine::Loop, PseudocodeLine::Compare,
                                                   PseudocodeLine::AnswerYes,
                                                   PseudocodeLine::AnswerNo};
constexpr std::array<PseudocodeLine, 8> kBinary = {
    PseudocodeLine::Bounds,   PseudocodeLine::While,   PseudocodeLine::Middle,
    PseudocodeLine::ThreeWay, PseudocodeLine::Found,   PseudocodeLine::GoRight,
    PseudocodeLine::GoLeft,   PseudocodeLine::NotFound};

const LineText& Line(PseudocodeLine line) { return kLines[static_cast<std::size_t>(line)]; }

}  // namespace

std::span<const PseudocodeLine> PseudocodeOf(SearchAlgorithm a) {
    if (a == SearchAlgorithm::Binary) return kBinary;
    return kLinear;
}

PseudocodeLine StartLine(SearchAlgorithm a) { return PseudocodeOf(a).front(); }

std::string_view PseudocodeText(PseudocodeLine line) { return Line(line).text; }

std::string_view PseudocodeSpoken(PseudocodeLine line) { return Line(line).spoken; }

int PseudocodeDepth(PseudocodeLine line) { return Line(line).depth; }

bool IsAnswer(PseudocodeLine line) {
    switch (line) {
        case PseudocodeLine::AnswerYes:
        case PseudocodeLine::AnswerNo:
        case PseudocodeLine::Found:
        case PseudocodeLine::NotFound:
            return true;
        default:
            return false;
    }
}
