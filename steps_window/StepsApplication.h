#pragma once

// Opens the window "Schritt für Schritt" and runs the event loop until it
// closes; gives the exit code. Qt is handed the program's name and its
// platform's drawing options alone (ToolkitArguments.h), so that none of
// Qt's options can change the window.
int RunStepsWindow(char* programName);
