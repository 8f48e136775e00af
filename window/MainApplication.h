#pragma once

// Opens the main window and runs the event loop until it closes; gives the
// exit code. Qt is handed the program's name and its platform's drawing
// options alone (ToolkitArguments.h), so that none of its options (window
// title, style, style sheet, mirrored layout) can change the window.
int RunMainWindow(char* programName);
