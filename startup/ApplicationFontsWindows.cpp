#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "ApplicationFonts.h"

// Windows has the families the windows name in other forms or not at all
// (its "MS Sans Serif" is a bitmap font of another size), so the package
// carries the font files in "fonts" beside the program and loads them here.
// Its interface font (Segoe UI, or none in a bare system) gives way to the
// one a Linux desktop without settings has, for every widget class: the
// message box, the menus and the charts take theirs from it too.
bool LoadApplicationFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QStringList files = folder.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    bool loaded = !files.isEmpty();
    for (const QString& file : files) {
        loaded = QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0 && loaded;
    }
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return loaded;
}
