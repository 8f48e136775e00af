#include <iostream>
#include <optional>
#include <string>

#include "DisplayConnection.h"
#include "StepsApplication.h"

// The program takes no arguments; Qt is handed the program's name alone.
int main(int argc, char** argv) {
    if (const std::optional<std::string> missing = MissingDisplay("Schrittweise")) {
        std::cerr << *missing << '\n';
        return 1;
    }
    char name[] = "Schrittweise";
    return RunStepsWindow(argc > 0 ? argv[0] : name);
}
