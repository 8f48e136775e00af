#include "WindowProgram.h"

#include <QApplication>
#include <QLocale>
#include <string>

#include "ApplicationSetup.h"
#include "KnownQtNotices.h"

namespace {

// What the application object refers to for its whole life, with the window,
// kept off the stack: in the browser exec() hands control back to the page at
// once and the stack below it is used anew, while the program runs on.
struct RunningProgram {
    std::string programName;
    int qtArgumentCount = 1;
    char* qtArguments[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> application;
    std::unique_ptr<QWidget> window;
};

}  // namespace

int RunWindowProgram(int argc, char** argv, const QString& applicationName,
                     const std::function<std::unique_ptr<QWidget>()>& makeWindow) {
    auto program = std::make_unique<RunningProgram>();
    program->programName = argc > 0 ? argv[0] : applicationName.toStdString();
    program->qtArguments[0] = program->programName.data();
    KeepKnownQtNoticesQuiet();
    program->application =
        std::make_unique<QApplication>(program->qtArgumentCount, program->qtArguments);
    QApplication::setApplicationName(applicationName);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    program->window = makeWindow();
    program->window->show();
    return QApplication::exec();
}
