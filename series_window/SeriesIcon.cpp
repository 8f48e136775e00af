#include "SeriesIcon.h"

#include <array>

#include "BlockIcon.h"

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kGreen = 0xff1b7a2f;
constexpr QRgb kBlue = 0xff1f4ec8;
constexpr QRgb kRed = 0xffc01c28;

// In drawing order: the frame, the paper, the axes, then the points of the
// best, the average and the worst case.
constexpr std::array<IconBlock, 16> kBlocks = {{
    {1, 1, 30, 30, kBlack},
    {2, 2, 28, 28, kWhite},
    {5, 5, 1, 22, kBlack},
    {5, 26, 23, 1, kBlack},
    {8, 23, 2, 2, kGreen},
    {13, 23, 2, 2, kGreen},
    {18, 23, 2, 2, kGreen},
    {23, 23, 2, 2, kGreen},
    {8, 20, 2, 2, kBlue},
    {13, 18, 2, 2, kBlue},
    {18, 16, 2, 2, kBlue},
    {23, 14, 2, 2, kBlue},
    {8, 17, 2, 2, kRed},
    {13, 13, 2, 2, kRed},
    {18, 9, 2, 2, kRed},
    {23, 5, 2, 2, kRed},
}};

}  // namespace

QImage SeriesIcon() { return BlockIcon(kBlocks); }
