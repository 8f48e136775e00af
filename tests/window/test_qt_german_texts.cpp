// Qt's own texts in the window are German: the context menus of the edits and
// the scroll bars read as Qt's German translation has them.

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include "QtGermanTexts.h"
#include "main_window_fixture.h"

namespace {

class QtGermanTextsTest : public MainWindowTest {
protected:
    // Whatever the locale: the tests run in an English one.
    static void SetUpTestSuite() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(InstallQtGermanTexts());
    }

    // The entries of the context menu that a right click on the control
    // opens, separators left out, read while the menu is open; then it closes.
    static QStringList ContextMenuEntries(QWidget* control) {
        QStringList entries;
        bool read = false;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions()) {
                    if (!action->isSeparator()) entries << action->text();
                }
                menu->close();
            }
            read = true;
        });
        const QPoint inside = control->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, control->mapToGlobal(inside));
        QApplication::sendEvent(control, &click);
        EXPECT_TRUE(QTest::qWaitFor([&] { return read; }, 1000));
        return entries;
    }
};

TEST_F(QtGermanTextsTest, TheFillValueFieldsContextMenuIsGerman) {
    Click(form().Button3);
    ASSERT_TRUE(form().Edit1->isVisible());
    EXPECT_EQ(ContextMenuEntries(form().Edit1),
              QStringList({"&Rückgängig\tStrg+Z", "Wieder&herstellen\tStrg+Y",
                           "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C", "Einf&ügen\tStrg+V",
                           "Löschen", "Alles auswählen\tStrg+A"}));
}

TEST_F(QtGermanTextsTest, TheScrollBarsContextMenuIsGerman) {
    for (TScrollBar* bar : {form().ScrollBar1, form().ScrollBar2}) {
        EXPECT_EQ(
            ContextMenuEntries(bar),
            QStringList({"Hierher scrollen", "Linker Rand", "Rechter Rand", "Eine Seite nach links",
                         "Eine Seite nach rechts", "Nach links scrollen", "Nach rechts scrollen"}))
            << bar->objectName().toStdString();
    }
}

}  // namespace
