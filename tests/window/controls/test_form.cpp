#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "TForm.h"
#include "active_window.h"

namespace {

constexpr QSize kContent(913, 569);

// A shown form holding a content widget of the window's stored size with two
// edits at its opposite corners.
class FormTest : public testing::Test {
protected:
    FormTest() : content(new QWidget), first(content), last(content) {
        content->setGeometry(QRect(QPoint(0, 0), kContent));
        first.setGeometry(8, 8, 100, 21);
        last.setGeometry(800, 540, 100, 21);
        form.setWidget(content);
        form.setCaption("Suchen auf Vorhandensein");
        form.resize(kContent);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void ResizeClientArea(const QSize& size) {
        form.resize(size);
        QApplication::processEvents();
    }

    TForm form;
    QWidget* content;
    QLineEdit first;
    QLineEdit last;
};

TEST_F(FormTest, CaptionIsTheWindowTitle) {
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.windowTitle(), "Suchen auf Vorhandensein");
}

TEST_F(FormTest, ClientAreaIsNotFramed) {
    EXPECT_EQ(form.viewport()->geometry(), form.rect());
    EXPECT_EQ(content->pos(), QPoint(0, 0));
}

TEST_F(FormTest, BackgroundBeyondTheContentIsTheButtonFace) {
    ResizeClientArea(kContent + QSize(60, 40));
    const QImage image = form.grab().toImage();
    EXPECT_EQ(image.pixelColor(kContent.width() + 30, 20).rgb(),
              form.palette().color(QPalette::Window).rgb());
}

struct ClientCase {
    QSize client;
    bool horizontal;
    bool vertical;
};

class FormScrollTest : public FormTest, public testing::WithParamInterface<ClientCase> {};

TEST_P(FormScrollTest, ContentKeepsItsSizeAndScrollBarsShowWhereItDoesNotFit) {
    ResizeClientArea(GetParam().client);

    EXPECT_EQ(content->size(), kContent);
    EXPECT_EQ(form.horizontalScrollBar()->isVisible(), GetParam().horizontal);
    EXPECT_EQ(form.verticalScrollBar()->isVisible(), GetParam().vertical);
    const QSize visible = form.viewport()->size();
    EXPECT_EQ(form.horizontalScrollBar()->maximum(),
              std::max(0, kContent.width() - visible.width()));
    EXPECT_EQ(form.verticalScrollBar()->maximum(),
              std::max(0, kContent.height() - visible.height()));
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, FormScrollTest,
                         testing::Values(ClientCase{{1000, 700}, false, false},
                                         ClientCase{kContent, false, false},
                                         ClientCase{{400, 300}, true, true},
                                         ClientCase{{1000, 300}, false, true},
                                         ClientCase{{400, 700}, true, false}));

TEST_F(FormTest, ContentScrollsWithTheScrollBars) {
    ResizeClientArea({400, 300});
    QScrollBar* horizontal = form.horizontalScrollBar();
    QScrollBar* vertical = form.verticalScrollBar();

    horizontal->setValue(horizontal->maximum());
    vertical->setValue(120);
    EXPECT_EQ(content->pos(), QPoint(-horizontal->maximum(), -120));
    EXPECT_EQ(content->size(), kContent);

    horizontal->setValue(0);
    vertical->setValue(0);
    EXPECT_EQ(content->pos(), QPoint(0, 0));
}

// Tab moves between the two edits only: the form and its own scroll bars are
// no stops, whether the bars are shown or not.
TEST_F(FormTest, FocusChainSkipsTheFormAndItsScrollBars) {
    ResizeClientArea({400, 300});
    ASSERT_TRUE(ShowActive(form, &first));

    for (QLineEdit* expected : {&last, &first, &last, &first}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    EXPECT_EQ(form.focusPolicy(), Qt::NoFocus);
}

// Assistive technology sees a window named by its caption, holding the
// client area and, while they are on show, the scroll bars.
TEST_F(FormTest, IsAnAccessibleWindowNamedByItsCaption) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Suchen auf Vorhandensein");
}

struct ChildrenCase {
    QSize client;
    int children;
};

class FormChildrenTest : public FormTest, public testing::WithParamInterface<ChildrenCase> {};

TEST_P(FormChildrenTest, AccessibleChildrenAreTheClientAreaAndTheBarsOnShow) {
    ResizeClientArea(GetParam().client);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);

    ASSERT_EQ(window->childCount(), GetParam().children);
    EXPECT_EQ(window->child(0)->object(), form.viewport());
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* child = window->child(index);
        EXPECT_EQ(child->parent(), window);
        EXPECT_EQ(window->indexOfChild(child), index);
        EXPECT_TRUE(static_cast<QWidget*>(child->object())->isVisible());
    }
    EXPECT_EQ(window->child(GetParam().children), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, FormChildrenTest,
                         testing::Values(ChildrenCase{kContent, 1},
                                         ChildrenCase{{400, kContent.height() + 20}, 2},
                                         ChildrenCase{{400, 300}, 3}));

}  // namespace
