#include "TForm.h"

#include "AccessibleControls.h"

TForm::TForm(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    // The style draws focus marks only in a window whose focus the keyboard
    // has moved; the window's controls show theirs from the first frame on.
    setAttribute(Qt::WA_KeyboardFocusChange);
    InstallAccessibleControls();
}

void TForm::setCaption(const QString& caption) { setWindowTitle(caption); }
