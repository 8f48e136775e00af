#include <cstdio>

#include "DisplayConnection.h"
#include "MainApplication.h"

// The program takes no arguments and ignores every one it is given.
int main(int argc, char** argv) {
    if (const std::optional<std::string> missing = MissingDisplay("Suchen auf Vorhandensein")) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    char name[] = "Suchen";
    return RunMainWindow(argc > 0 ? argv[0] : name);
}
