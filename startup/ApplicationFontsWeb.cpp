#include <QDirIterator>
#include <QFontDatabase>

#include "ApplicationFonts.h"

// A page sees no fonts of the system: the program carries the faces that the
// windows fall to on Linux as resources (PageResources.cmake) and loads them.
bool LoadApplicationFonts() {
    QDirIterator faces(QStringLiteral(":/application-fonts"), {QStringLiteral("*.ttf")});
    bool loaded = faces.hasNext();
    while (faces.hasNext()) {
        loaded = QFontDatabase::addApplicationFont(faces.next()) >= 0 && loaded;
    }
    return loaded;
}
