#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include "ApplicationFonts.h"

// Windows has the families the windows name in other forms or not at all
// (its "MS Sans Serif" is a bitmap font of another size), so the package
// carries the font files in "fonts" beside the program and loads them here.
bool LoadApplicationFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    bool loaded = !files.isEmpty();
    for (const QString& file : files) {
        loaded = QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0 && loaded;
    }
    return loaded;
}
