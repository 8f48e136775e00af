#pragma once

#include <QImage>
#include <QString>
#include <cstdio>

// The whole of a program NAME that writes a program's icon, as drawIcon
// draws it, to a PNG file, so that the icon the desktop shows for the
// installed program is the one the program draws in its title bar.
// Usage: NAME OUTPUT.png.
inline int WriteIcon(int argc, char** argv, const char* name, QImage (*drawIcon)()) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", name);
        return 2;
    }
    if (!drawIcon().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", name, argv[1]);
        return 1;
    }
    return 0;
}
