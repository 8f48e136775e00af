#include <iostream>
#include <optional>
#include <string>

#include "DisplayConnection.h"
#include "StepsWindow.h"
#include "WindowProgram.h"

// The program takes no arguments and ignores any it is given.
int main(int argc, char** argv) {
    if (const std::optional<std::string> missing = MissingDisplay("Schrittweise")) {
        std::cerr << *missing << '\n';
        return 1;
    }
    return RunWindowProgram(argc, argv, QStringLiteral("Schrittweise"),
                            [] { return std::make_unique<StepsWindow>(); });
}
