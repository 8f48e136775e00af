#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DisplayConnection.h"
#include "ParentConsole.h"
#include "SeriesWindow.h"
#include "Utf8Text.h"
#include "WindowProgram.h"
#include "series.h"

int main(int argc, char** argv) {
    UseParentConsole();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.mode) {
        case LaunchMode::Help:
            return WriteHelp(std::cout, std::cerr);
        case LaunchMode::Refused:
            std::cerr << line.refusal << '\n';
            return 2;
        case LaunchMode::Csv:
            return WriteSeriesCsv(line.settings, std::cout, std::cerr, StandardErrorIsTerminal());
        case LaunchMode::Window:
            break;
    }
    if (const std::optional<std::string> missing = MissingDisplay(kProgramName)) {
        std::cerr << *missing << '\n';
        return 1;
    }
    // The program's own options are read already; Qt is handed none of them.
    return RunWindowProgram(argc, argv, Utf8Text(kProgramName),
                            [&line] { return std::make_unique<SeriesWindow>(line.settings); });
}
