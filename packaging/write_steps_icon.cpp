// Writes the step window's icon to a PNG file, so the icon the desktop shows
// for the installed program is the one the program draws in its title bar.
// Usage: write_steps_icon OUTPUT.png
#include <QImage>
#include <QString>
#include <cstdio>

#include "StepsIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_steps_icon OUTPUT.png\n");
        return 2;
    }
    if (!StepsIcon().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "write_steps_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
