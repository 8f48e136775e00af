#pragma once

// Has Qt draw its own texts (the context menus of edits and scroll bars, the
// buttons of message boxes) in German, whatever the locale. Gives whether
// Qt's German translation was found.
bool InstallQtGermanTexts();
