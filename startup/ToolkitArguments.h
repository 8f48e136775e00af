#pragma once

#include <vector>

// The arguments a program hands Qt: its own name, so that no option of the
// user's can change the window, and what its platform needs to draw the
// shipped font files as Linux draws them (on Windows: Qt's FreeType font
// engine, antialiased and spaced as there, instead of the system's). Ends
// with a null pointer, as a main's arguments do; kept by the caller as long
// as its application object lives.
std::vector<char*> ToolkitArguments(char* programName);
