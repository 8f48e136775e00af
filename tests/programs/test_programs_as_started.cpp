// The three programs as they start, each through the very function its main
// calls: while the window runs, Qt's own texts (an edit's context menu, a
// standard button) read in German, and every text of the window, its charts'
// included, and of a message box is drawn in one of the families that the
// programs bring, whatever fonts the system has.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

#include "MainApplication.h"
#include "SeriesApplication.h"
#include "StepsApplication.h"

namespace {

// What was read of the running program.
struct RunningProgram {
    QStringList editMenu;
    QString cancelButton;
    QSet<QString> windowFamilies;
    QSet<QString> messageBoxFamilies;
    bool read = false;
};

RunningProgram seen;
bool armed = false;

void AddFamiliesOf(QWidget* top, QSet<QString>& families) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets << top;
    for (QWidget* widget : widgets) families << QFontInfo(widget->font()).family();
    for (QGraphicsView* view : top->findChildren<QGraphicsView*>()) {
        for (QGraphicsItem* item : view->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
                families << QFontInfo(text->font()).family();
            } else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
                families << QFontInfo(simple->font()).family();
            }
        }
    }
}

void ReadRunningProgram() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        AddFamiliesOf(top, seen.windowFamilies);
        if (auto* edit = top->findChild<QLineEdit*>(); edit != nullptr && seen.editMenu.isEmpty()) {
            const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) seen.editMenu << action->text();
            }
        }
    }
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    seen.cancelButton = buttons.button(QDialogButtonBox::Cancel)->text();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Titel"), QStringLiteral("Text"),
                    QMessageBox::Ok);
    AddFamiliesOf(&box, seen.messageBoxFamilies);
    seen.read = true;
    QCoreApplication::exit(0);
}

// Runs as each application object is made; the program's window is shown
// before the event loop handles the timer.
void ReadOnceRunning() {
    if (armed) QTimer::singleShot(0, ReadRunningProgram);
}
Q_COREAPP_STARTUP_FUNCTION(ReadOnceRunning)

struct Program {
    const char* name;
    std::function<int(char*)> run;
    QSet<QString> families;
};

const QSet<QString> kSans{QStringLiteral("DejaVu Sans")};

const Program kPrograms[] = {
    {"Suchen",
     RunMainWindow,
     {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
      QStringLiteral("Liberation Serif")}},
    {"Messreihe", [](char* name) { return RunSeriesWindow(name, SeriesSettings{}); }, kSans},
    {"Schrittweise",
     RunStepsWindow,
     {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")}},
};

class ProgramAsStarted : public testing::TestWithParam<Program> {};

TEST_P(ProgramAsStarted, SpeaksQtsGermanAndDrawsInTheFamiliesItBrings) {
    const Program& program = GetParam();
    seen = RunningProgram{};
    armed = true;
    std::string name = program.name;
    EXPECT_EQ(program.run(name.data()), 0);
    armed = false;
    ASSERT_TRUE(seen.read) << "the program ended before its window ran";

    EXPECT_EQ(seen.editMenu,
              QStringList({"&Rückgängig\tStrg+Z", "Wieder&herstellen\tStrg+Y",
                           "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C", "Einf&ügen\tStrg+V",
                           "Löschen", "Alles auswählen\tStrg+A"}));
    EXPECT_EQ(seen.cancelButton, QStringLiteral("Abbrechen"));
    for (const QString& family : seen.windowFamilies) {
        EXPECT_TRUE(program.families.contains(family))
            << "the window draws text in " << family.toStdString();
    }
    for (const QString& family : seen.messageBoxFamilies) {
        EXPECT_TRUE(kSans.contains(family))
            << "the message box draws text in " << family.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramAsStarted, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
