#include "MainApplication.h"

#include <QApplication>

#include "ApplicationSetup.h"
#include "ToolkitArguments.h"
#include "Unit1.h"

int RunMainWindow(char* programName) {
    std::vector<char*> qtArguments = ToolkitArguments(programName);
    int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
    QApplication application(qtArgumentCount, qtArguments.data());
    SetUpApplication();
    TForm1 window;
    window.show();
    return application.exec();
}
