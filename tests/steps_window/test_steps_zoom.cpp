#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <vector>

#include "PseudocodeList.h"
#include "steps_window_fixture.h"

namespace {

class StepsZoom : public StepsWindowFixture {
protected:
    void Press(Qt::Key key, int times) {
        for (int k = 0; k < times; ++k) QTest::keyClick(Button("step"), key, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // Every zoom from the smallest to the largest, one Ctrl++ apart.
    std::vector<double> EveryZoom() {
        Press(Qt::Key_Minus, 10);
        std::vector<double> zooms = {window_->Zoom()};
        for (int k = 0; k < 10; ++k) {
            Press(Qt::Key_Plus, 1);
            if (window_->Zoom() != zooms.back()) zooms.push_back(window_->Zoom());
        }
        return zooms;
    }

    // What of a button must be in sight: its caption.
    static QRect MustSee(QWidget* control) {
        auto* button = qobject_cast<QPushButton*>(control);
        if (!button) return control->rect();
        const int caption = button->fontMetrics().horizontalAdvance(button->text().remove(u'&'));
        return QRect((button->width() - caption) / 2, 0, caption, button->height());
    }

    // Tab reaches each command, and the column scrolls it into sight within
    // the window: wholly at the normal size of the texts; with grown texts,
    // where the column scrolls sideways too, a button's caption and three
    // quarters of a box (or 200 pixels of it), its whole height.
    void ExpectEveryCommandReachable(double zoom) {
        Button("refill")->setFocus(Qt::TabFocusReason);
        for (const char* name : {"algorithm", "searched", "notHeld", "best", "worst", "step",
                                 "play", "toEnd", "speed"}) {
            QWidget* was = QApplication::focusWidget();
            while (QApplication::focusWidget()->objectName() != QLatin1String(name)) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ASSERT_NE(QApplication::focusWidget(), was) << "Tab does not reach " << name;
            }
            QApplication::processEvents();
            QWidget* control = QApplication::focusWidget();
            const QRect where(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
            const QRect seen = control->visibleRegion().boundingRect();
            if (zoom <= 1) {
                EXPECT_TRUE(window_->rect().contains(where)) << name << " out of the window";
                EXPECT_EQ(seen, control->rect()) << name << " not wholly in sight at " << zoom;
                continue;
            }
            const QRect needed = MustSee(control);
            if (qobject_cast<QPushButton*>(control)) {
                EXPECT_TRUE(seen.contains(needed)) << name << "'s caption not in sight at " << zoom;
                continue;
            }
            EXPECT_EQ(seen.height(), control->height()) << name << " cut at " << zoom;
            EXPECT_GE(seen.width(), std::min(200, control->width() * 3 / 4))
                << name << " not in sight at zoom " << zoom << ": " << seen.width() << " of "
                << control->width();
        }
    }
};

// Ctrl++ and Ctrl+- reach every zoom from half to three times, the largest
// included, and the window's texts grow with the cells up to twice.
TEST_F(StepsZoom, TheKeysReachEveryZoomAndTheTextsGrowWithIt) {
    const double base = Button("step")->font().pointSizeF();
    const std::vector<double> zooms = EveryZoom();
    EXPECT_EQ(zooms.front(), 0.5);
    EXPECT_EQ(zooms.back(), 3.0);
    EXPECT_EQ(zooms.size(), 8u);
    EXPECT_DOUBLE_EQ(Button("step")->font().pointSizeF(), 2 * base);
    EXPECT_DOUBLE_EQ(Find<QLabel>("status")->font().pointSizeF(), 2 * (base + 4));
    Press(Qt::Key_Minus, 3);
    EXPECT_EQ(window_->Zoom(), 1.5);
    EXPECT_DOUBLE_EQ(Button("step")->font().pointSizeF(), 1.5 * base);
    Press(Qt::Key_Minus, 2);
    EXPECT_DOUBLE_EQ(Button("step")->font().pointSizeF(), base);
}

struct Screen {
    const char* name;
    QRect area;
};

class StepsZoomOnScreens : public StepsZoom, public testing::WithParamInterface<Screen> {};

// On a projector's 1024 x 768 and on 1920 x 1080 at scale 2, at every zoom,
// the window fits the screen, its status line inside, the array shows at
// least one column of cells, and every command can be reached and seen.
TEST_P(StepsZoomOnScreens, TheWindowStaysUsableAtEveryZoom) {
    const QSize size = StepsWindow::StartSize(GetParam().area);
    window_->resize(size);
    QApplication::processEvents();
    for (const double zoom : EveryZoom()) {
        Press(Qt::Key_Minus, 10);
        while (window_->Zoom() < zoom) Press(Qt::Key_Plus, 1);
        window_->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(window_->size(), size) << "the window needs more than the screen at " << zoom;
        auto* status = Find<QLabel>("status");
        EXPECT_TRUE(window_->rect().contains(
            QRect(status->mapTo(window_.get(), QPoint(0, 0)), status->size())))
            << "the status line at " << zoom;
        QWidget* viewport = window_->Array()->parentWidget();
        EXPECT_GE(viewport->width(), window_->Array()->Grid().Slot(0).right())
            << "no whole cell in sight at " << zoom;
        const PseudocodeList* code = window_->Pseudocode();
        const QRect lastLine = code->visualItemRect(code->item(code->count() - 1));
        EXPECT_LE(lastLine.bottom(), code->viewport()->rect().bottom())
            << "the pseudocode's last line is hidden at " << zoom;
        ExpectEveryCommandReachable(zoom);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StepsZoomOnScreens,
                         testing::Values(Screen{"projector", QRect(0, 0, 1024, 768)},
                                         Screen{"scale_2", QRect(0, 0, 960, 540)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
