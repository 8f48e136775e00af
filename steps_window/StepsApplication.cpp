#include "StepsApplication.h"

#include <QApplication>
#include <QLocale>

#include "ApplicationSetup.h"
#include "ScreenCentre.h"
#include "StepsWindow.h"

int RunStepsWindow(char* programName) {
    int qtArgumentCount = 1;
    char* qtArguments[] = {programName, nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    QApplication::setApplicationName(QStringLiteral("Schrittweise"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    StepsWindow window;
    CentreOnScreen(window);
    window.show();
    return application.exec();
}
