#pragma once

// Where a program without a console of its own writes standard output and
// standard error: to the console it was started from, unless they already
// lead somewhere (a pipe, a file); both with the same bytes on every
// platform, UTF-8. A console shows standard output and standard error
// (std::cout, std::cerr) right whatever its code page, and keeps that. Changes
// nothing where every program is started with the streams of its parent.
void UseParentConsole();
