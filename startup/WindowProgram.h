#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// Starts Qt for a program of one window: German texts and numbers, the
// fonts the windows name; shows the window that makeWindow makes and runs
// the event loop until it closes; gives the exit code. A window that has not
// been moved to a place of its own opens in the middle of the screen. Qt is
// handed the program's name (argv[0], or applicationName where there is
// none) and its platform's drawing options alone (ToolkitArguments.h), so
// that none of its options (window title, style, style sheet, mirrored
// layout) can change the window. Every argument is ignored.
int RunWindowProgram(int argc, char** argv, const QString& applicationName,
                     const std::function<std::unique_ptr<QWidget>()>& makeWindow);
