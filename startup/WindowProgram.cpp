#include "WindowProgram.h"

#include <QApplication>
#include <QLocale>
#include <string>

#include "ApplicationSetup.h"
#include "KnownQtNotices.h"

int RunWindowProgram(int argc, char** argv, const QString& applicationName,
                     const std::function<std::unique_ptr<QWidget>()>& makeWindow) {
    std::string name = applicationName.toStdString();
    int qtArgumentCount = 1;
    char* qtArguments[] = {argc > 0 ? argv[0] : name.data(), nullptr};
    KeepKnownQtNoticesQuiet();
    QApplication application(qtArgumentCount, qtArguments);
    QApplication::setApplicationName(applicationName);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetUpApplication();
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    return QApplication::exec();
}
