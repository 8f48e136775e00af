#pragma once

#include <span>
#include <string>
#include <string_view>

#include "program_name.h"
#include "series_settings.h"

// What the program is asked to do.
enum class LaunchMode { Window, Csv, Help, Refused };

// The arguments, read: the mode, the settings they give (the defaults for
// those they leave out), and for a refusal the one German line that says why.
struct CommandLine {
    LaunchMode mode = LaunchMode::Window;
    SeriesSettings settings;
    std::string refusal;
};

// Reads the arguments after the program's name. Every option has the form
// --name=value, except --csv, --help and -h.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The German help text that --help prints, ending with a line feed.
std::string_view HelpText();
