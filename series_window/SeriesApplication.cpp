#include "SeriesApplication.h"

#include <QApplication>
#include <QLocale>

#include "ApplicationSetup.h"
#include "ScreenCentre.h"
#include "SeriesWindow.h"
#include "Utf8Text.h"

int RunSeriesWindow(char* programName, const SeriesSettings& settings) {
    int qtArgumentCount = 1;
    char* qtArguments[] = {programName, nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    QApplication::setApplicationName(Utf8Text(kProgramName));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    SeriesWindow window(settings);
    CentreOnScreen(window);
    window.show();
    return application.exec();
}
