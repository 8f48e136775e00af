#include "MainApplication.h"

#include <QApplication>

#include "ApplicationSetup.h"
#include "Unit1.h"

int RunMainWindow(char* programName) {
    int qtArgumentCount = 1;
    char* qtArguments[] = {programName, nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    SetUpApplication();
    TForm1 window;
    window.show();
    return application.exec();
}
