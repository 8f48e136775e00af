#pragma once

#include <QImage>
#include <span>

// One rectangle of one colour in a program's icon.
struct IconBlock {
    int x;
    int y;
    int width;
    int height;
    QRgb colour;
};

// A program's 32 x 32 icon: the blocks drawn in their order over a
// transparent square, as each program draws its title bar's icon and the
// packaging writes the installed one.
QImage BlockIcon(std::span<const IconBlock> blocks);
