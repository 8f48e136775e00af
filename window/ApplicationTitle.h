#pragma once

#include <QString>

// The title of a program file: its name without the folder, cut at the first
// ".", every character after the first in lower case ("/usr/bin/SUCHEN.BIN"
// gives "Suchen").
QString ApplicationTitleFor(const QString& programPath);

// The title of the running program, formed once from its file's name.
QString ApplicationTitle();
