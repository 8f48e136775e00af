#include "SeriesApplication.h"

#include <QApplication>
#include <QLocale>

#include "ApplicationSetup.h"
#include "ScreenCentre.h"
#include "SeriesWindow.h"
#include "ToolkitArguments.h"
#include "Utf8Text.h"

int RunSeriesWindow(char* programName, const SeriesSettings& settings) {
    std::vector<char*> qtArguments = ToolkitArguments(programName);
    int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
    QApplication application(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(Utf8Text(kProgramName));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    SeriesWindow window(settings);
    CentreOnScreen(window);
    window.show();
    return application.exec();
}
