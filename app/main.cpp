#include <cstdio>

#include "DisplayConnection.h"
#include "Unit1.h"
#include "WindowProgram.h"

// The program takes no arguments and ignores any it is given.
int main(int argc, char** argv) {
    if (const std::optional<std::string> missing = MissingDisplay("Suchen auf Vorhandensein")) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    return RunWindowProgram(argc, argv, QStringLiteral("Suchen"),
                            [] { return std::make_unique<TForm1>(); });
}
