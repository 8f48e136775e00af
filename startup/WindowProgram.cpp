#include "WindowProgram.h"

#include <QApplication>
#include <QLocale>
#include <string>
#include <vector>

#include "ApplicationSetup.h"
#include "KnownQtNotices.h"
#include "ScreenCentre.h"
#include "ToolkitArguments.h"

namespace {

// What the application object refers to for its whole life, with the window,
// kept off the stack: in the browser exec() hands control back to the page at
// once and the stack below it is used anew, while the program runs on.
struct RunningProgram {
    std::string programName;
    std::vector<char*> qtArguments;
    int qtArgumentCount = 0;
    std::unique_ptr<QApplication> application;
    std::unique_ptr<QWidget> window;
};

}  // namespace

int RunWindowProgram(int argc, char** argv, const QString& applicationName,
                     const std::function<std::unique_ptr<QWidget>()>& makeWindow) {
    auto program = std::make_unique<RunningProgram>();
    program->programName = argc > 0 ? argv[0] : applicationName.toStdString();
    program->qtArguments = ToolkitArguments(program->programName.data());
    program->qtArgumentCount = static_cast<int>(program->qtArguments.size()) - 1;
    KeepKnownQtNoticesQuiet();
    program->application =
        std::make_unique<QApplication>(program->qtArgumentCount, program->qtArguments.data());
    QApplication::setApplicationName(applicationName);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    program->window = makeWindow();
    if (!program->window->testAttribute(Qt::WA_Moved)) CentreOnScreen(*program->window);
    program->window->show();
    return QApplication::exec();
}
