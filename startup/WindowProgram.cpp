#include "WindowProgram.h"

#include <QApplication>
#include <QLocale>
#include <string>

#include "ApplicationSetup.h"
#include "KnownQtNotices.h"
#include "ScreenCentre.h"
#include "ToolkitArguments.h"

int RunWindowProgram(int argc, char** argv, const QString& applicationName,
                     const std::function<std::unique_ptr<QWidget>()>& makeWindow) {
    std::string name = applicationName.toStdString();
    std::vector<char*> qtArguments = ToolkitArguments(argc > 0 ? argv[0] : name.data());
    int qtArgumentCount = static_cast<int>(qtArguments.size()) - 1;
    KeepKnownQtNoticesQuiet();
    QApplication application(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(applicationName);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    const std::unique_ptr<QWidget> window = makeWindow();
    if (!window->testAttribute(Qt::WA_Moved)) CentreOnScreen(*window);
    window->show();
    return QApplication::exec();
}
