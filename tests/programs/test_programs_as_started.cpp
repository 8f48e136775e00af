// The three programs as they start, each through the very function its main
// calls with the window its main makes: while the window runs, Qt's own texts (an edit's context
// menu, a standard button) read in German, every text of the window, its charts' included, and of a
// message box is drawn in one of the families that the programs bring, whatever fonts the system
// has, and the framed window opens within the screen's available area (Messreihe and Schrittweise
// in its middle).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "SeriesWindow.h"
#include "StepsWindow.h"
#include "Unit1.h"
#include "WindowProgram.h"

namespace {

// What was read of the running program.
struct RunningProgram {
    QStringList editMenu;
    QString cancelButton;
    QSet<QString> windowFamilies;
    QSet<QString> messageBoxFamilies;
    QRect frame;
    QRect available;
    QString style;
    int smallTextGreys = 0;
    std::optional<double> boldAgainstRegular;
    bool read = false;
};

RunningProgram seen;

std::string Text(const QRect& rect) {
    return std::to_string(rect.width()) + " x " + std::to_string(rect.height()) + " at " +
           std::to_string(rect.x()) + "," + std::to_string(rect.y());
}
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

// The pixels of a grey level between text and background in a widget as
// drawn: a text drawn antialiased has many along its edges, one drawn with
// bare pixels none.
int GreyPixels(QWidget& widget) {
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int greys = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int level = qGray(image.pixel(x, y));
            greys += level > 40 && level < 200 ? 1 : 0;
        }
    }
    return greys;
}

// The dark pixels of a widget as drawn.
int DarkPixels(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
}

QPushButton* ButtonNamed(const QWidget& top, const QString& caption) {
    for (QPushButton* button : top.findChildren<QPushButton*>()) {
        if (QString(button->text()).remove(u'&') == caption) return button;
    }
    return nullptr;
}

// The main window's bold command "Testen" against its regular "Aufsteigend":
// their dark pixels in proportion, as both are drawn.
std::optional<double> BoldAgainstRegular(const QWidget& top) {
    QPushButton* bold = ButtonNamed(top, QStringLiteral("Testen"));
    QPushButton* regular = ButtonNamed(top, QStringLiteral("Aufsteigend"));
    if (bold == nullptr || regular == nullptr) return std::nullopt;
    return static_cast<double>(DarkPixels(*bold)) / std::max(1, DarkPixels(*regular));
}

void ReadRunningProgram() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        seen.frame = top->frameGeometry();
        seen.available = top->screen()->availableGeometry();
        AddFamiliesOf(top, seen.windowFamilies);
        seen.boldAgainstRegular = BoldAgainstRegular(*top);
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
    seen.style = QApplication::style()->name();
    // The main window's small texts: 11 pixels of Liberation Sans.
    QLabel small(QStringLiteral("Vergleichsoperationen"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    small.setFont(font);
    small.adjustSize();
    seen.smallTextGreys = GreyPixels(small);
    seen.read = true;
    QCoreApplication::exit(0);
}

bool AWindowIsShown() {
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(),
                       [](const QWidget* top) { return top->isVisible(); });
}

// Reads the program a second after its window is shown, when it is placed
// (the main window half a second after it is shown where nothing activates
// it), however long a loaded machine takes to show it; reads anyway after
// twenty seconds without a window.
void ReadOnceShown(int triesLeft) {
    if (AWindowIsShown() || triesLeft == 0) {
        QTimer::singleShot(1000, ReadRunningProgram);
    } else {
        QTimer::singleShot(50, [triesLeft] { ReadOnceShown(triesLeft - 1); });
    }
}

// Runs as each application object is made.
void ReadOnceRunning() {
    if (armed) QTimer::singleShot(0, [] { ReadOnceShown(400); });
}
Q_COREAPP_STARTUP_FUNCTION(ReadOnceRunning)

struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> makeWindow;
    QSet<QString> families;
    bool centred;
};

const QSet<QString> kSans{QStringLiteral("DejaVu Sans")};

const Program kPrograms[] = {
    {"Suchen",
     [] { return std::make_unique<TForm1>(); },
     {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
      QStringLiteral("Liberation Serif")},
     false},
    {"Messreihe", [] { return std::make_unique<SeriesWindow>(SeriesSettings{}); }, kSans, true},
    {"Schrittweise",
     [] { return std::make_unique<StepsWindow>(); },
     {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")},
     true},
};

class ProgramAsStarted : public testing::TestWithParam<Program> {};

TEST_P(ProgramAsStarted, SpeaksQtsGermanAndDrawsInTheFamiliesItBrings) {
    const Program& program = GetParam();
    seen = RunningProgram{};
    armed = true;
    std::string name = program.name;
    char* arguments[] = {name.data(), nullptr};
    EXPECT_EQ(RunWindowProgram(1, arguments, QString::fromUtf8(program.name), program.makeWindow),
              0);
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
    EXPECT_TRUE(seen.available.contains(seen.frame))
        << "the frame " << Text(seen.frame) << " reaches past the available area "
        << Text(seen.available);
    if (program.centred) {
        // Up to half a title bar off the middle: the frame is not known
        // before the window is shown.
        const QPoint offset = seen.frame.center() - seen.available.center();
        EXPECT_LE(std::abs(offset.x()), 24) << Text(seen.frame) << " in " << Text(seen.available);
        EXPECT_LE(std::abs(offset.y()), 24) << Text(seen.frame) << " in " << Text(seen.available);
    }
    // Drawn as on Linux: Qt's Fusion style, whose scroll bars show their
    // tracks, and small texts antialiased.
    EXPECT_EQ(seen.style.toLower().toStdString(), "fusion");
    EXPECT_GE(seen.smallTextGreys, 40) << "the small text is drawn without antialiasing";
    if (seen.boldAgainstRegular) {
        // 0.63 where "Testen" is bold, 0.41 where it lost its weight.
        EXPECT_GE(*seen.boldAgainstRegular, 0.55) << "\"Testen\" is not drawn bold";
    }
    EXPECT_EQ(seen.boldAgainstRegular.has_value(), std::string(program.name) == "Suchen");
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
