#include "TForm.h"

#include "AccessibleControls.h"

TForm::TForm(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    InstallAccessibleControls();
}

// The style draws focus marks only in a window whose focus the keyboard has
// moved, and showing a window forgets that it has; this window's controls
// show theirs from the first frame on.
void TForm::showEvent(QShowEvent* event) {
    setAttribute(Qt::WA_KeyboardFocusChange);
    QScrollArea::showEvent(event);
}

void TForm::setCaption(const QString& caption) { setWindowTitle(caption); }
