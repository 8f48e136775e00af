// Every control that takes the keyboard focus shows a mark while it has it,
// from the first frame on, however the focus came to it.

#include <QImage>
#include <QScreen>
#include <functional>

#include "main_window_fixture.h"

namespace {

class FocusMarkTest : public MainWindowTest {
protected:
    // The control as the window shows it once it has repainted what changed:
    // a mark the control would draw but never repaints does not count.
    static QImage OnScreen(QWidget* control) {
        QApplication::processEvents();
        QWidget* window = control->window();
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        return window->screen()
            ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    // The control as it looks with the focus given to it by the program, not
    // by a key, and as it looks with the focus elsewhere.
    static bool MarkShows(QWidget* control, QWidget* elsewhere) {
        elsewhere->setFocus(Qt::OtherFocusReason);
        const QImage without = OnScreen(control);
        control->setFocus(Qt::OtherFocusReason);
        const bool focused = control->hasFocus();
        const QImage with = OnScreen(control);
        return focused && with != without;
    }
};

TEST_F(FocusMarkTest, TheStartButtonShowsItsMarkInTheFirstFrame) {
    ASSERT_TRUE(form().Button1->hasFocus());
    const QImage first = OnScreen(form().Button1);

    form().ScrollBar2->setFocus(Qt::OtherFocusReason);
    EXPECT_NE(OnScreen(form().Button1), first);
}

struct TabStop {
    const char* name;
    std::function<QWidget*(TForm1&)> control;
    // What brings the control on show, when it is hidden at start.
    std::function<void(TForm1&)> show;
};

void NothingToShow(TForm1&) {}

const TabStop kTabStops[] = {
    {"Button1", [](TForm1& f) -> QWidget* { return f.Button1; }, NothingToShow},
    {"BitBtn1", [](TForm1& f) -> QWidget* { return f.BitBtn1; }, NothingToShow},
    {"BitBtn2", [](TForm1& f) -> QWidget* { return f.BitBtn2; }, NothingToShow},
    {"Button2", [](TForm1& f) -> QWidget* { return f.Button2; }, NothingToShow},
    {"Button3", [](TForm1& f) -> QWidget* { return f.Button3; }, NothingToShow},
    {"Button4", [](TForm1& f) -> QWidget* { return f.Button4; }, NothingToShow},
    {"Button5", [](TForm1& f) -> QWidget* { return f.Button5; },
     [](TForm1& f) { f.Button1->click(); }},
    {"Edit1", [](TForm1& f) -> QWidget* { return f.Edit1; }, [](TForm1& f) { f.Button3->click(); }},
    {"ListBox1", [](TForm1& f) -> QWidget* { return f.ListBox1; }, NothingToShow},
    {"ScrollBar1", [](TForm1& f) -> QWidget* { return f.ScrollBar1; }, NothingToShow},
    {"RadioButton2", [](TForm1& f) -> QWidget* { return f.RadioButton2; }, NothingToShow},
    {"ScrollBar2", [](TForm1& f) -> QWidget* { return f.ScrollBar2; }, NothingToShow},
};

TEST_F(FocusMarkTest, EveryTabStopShowsAMarkWhileFocused) {
    for (const TabStop& stop : kTabStops) {
        SCOPED_TRACE(stop.name);
        stop.show(form());
        QWidget* control = stop.control(form());
        ASSERT_TRUE(control->isVisible());
        QWidget* elsewhere = control == form().Button1 ? form().Button2 : form().Button1;
        EXPECT_TRUE(MarkShows(control, elsewhere));
    }
}

TEST_F(FocusMarkTest, TheCheckedOptionShowsAMarkWhenMinusIsChosen) {
    form().RadioButton1->click();
    EXPECT_TRUE(MarkShows(form().RadioButton1, form().Button1));
}

}  // namespace
