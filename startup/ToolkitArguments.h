#pragma once

#include <vector>

// The arguments a program hands Qt: its own name, so that no option of the
// user's can change the window, and what its platform needs to draw the
// window as Linux draws it. On Windows: Qt's FreeType font engine, which
// draws the shipped font files antialiased and spaced as there, and Qt's
// Fusion style, Linux's, whose scroll bars show their tracks. Ends with a
// null pointer, as a main's arguments do; kept by the caller as long as its
// application object lives.
std::vector<char*> ToolkitArguments(char* programName);
