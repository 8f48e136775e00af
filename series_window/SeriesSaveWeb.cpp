#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ResultFiles.h"
#include "SeriesWindow.h"

// A page has no folders: the files are made in the page's memory, under the
// names the desktop gives them, and the browser offers each as a download.
bool SeriesWindow::Save() {
    const QTemporaryDir folder;
    if (!folder.isValid()) return false;
    const QString csvPath = folder.filePath(QStringLiteral("messreihe.csv"));
    if (!SaveTo(csvPath)) return false;
    for (const QString& path : ResultPaths(csvPath)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
    }
    return true;
}
