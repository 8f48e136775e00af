#include "StepsIcon.h"

#include <array>

#include "BlockIcon.h"
#include "CellLook.h"

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kGrey = kDoneFill;
constexpr QRgb kOrange = kComparedFill;

// In drawing order: the frame, the paper, the four cells with their borders,
// then the arrow over the third.
constexpr std::array<IconBlock, 12> kBlocks = {{
    {1, 1, 30, 30, kBlack},
    {2, 2, 28, 28, kWhite},
    {4, 12, 5, 10, kBlack},
    {5, 13, 3, 8, kGrey},
    {10, 12, 5, 10, kBlack},
    {11, 13, 3, 8, kGrey},
    {16, 11, 6, 12, kBlack},
    {18, 13, 2, 8, kOrange},
    {23, 12, 5, 10, kBlack},
    {24, 13, 3, 8, kWhite},
    {17, 5, 4, 2, kBlack},
    {18, 7, 2, 2, kBlack},
}};

}  // namespace

QImage StepsIcon() { return BlockIcon(kBlocks); }
