#include <QDir>
#include <QFileDialog>

#include "SeriesWindow.h"

// On the desktop "Speichern" asks for the CSV file's name and folder; the
// other files go beside it.
bool SeriesWindow::Save() {
    const QString chosen =
        QFileDialog::getSaveFileName(this, QStringLiteral("Messreihe speichern"),
                                     QDir(lastFolder_).filePath(QStringLiteral("messreihe.csv")),
                                     QStringLiteral("CSV-Dateien (*.csv)"));
    return !chosen.isEmpty() && SaveChosen(chosen);
}
