#include <QApplication>
#include <cstdio>

#include "ApplicationSetup.h"
#include "DisplayConnection.h"
#include "Unit1.h"

// The program takes no arguments: Qt is handed the program's name alone, so
// that none of its options (window title, style, style sheet, mirrored
// layout) can change the window. Every argument is ignored.
int main(int argc, char** argv) {
    if (const std::optional<std::string> missing = MissingDisplay("Suchen auf Vorhandensein")) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    char name[] = "Suchen";
    int qtArgumentCount = 1;
    char* qtArguments[] = {argc > 0 ? argv[0] : name, nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    SetUpApplication();
    TForm1 window;
    window.show();
    return application.exec();
}
