#include "StepsApplication.h"

#include <QApplication>
#include <QLocale>

#include "ApplicationSetup.h"
#include "ScreenCentre.h"
#include "StepsWindow.h"
#include "ToolkitArguments.h"

int RunStepsWindow(char* programName) {
    std::vector<char*> qtArguments = ToolkitArguments(programName);
    int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
    QApplication application(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(QStringLiteral("Schrittweise"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    StepsWindow window;
    CentreOnScreen(window);
    window.show();
    return application.exec();
}
