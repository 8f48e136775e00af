#include "SeriesApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "SeriesWindow.h"

int RunSeriesWindow(int& argc, char** argv, const SeriesSettings& settings) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Messreihe"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own texts (the file dialog, the context menus) in German where
    // the translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    SeriesWindow window(settings);
    window.show();
    return application.exec();
}
