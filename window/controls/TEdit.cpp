#include "TEdit.h"

#include <QEvent>
#include <QFontMetrics>

namespace {

// Room for the sunken frame and the inner margins above and below the text:
// a font 13 pixels high, as the window font is, gives an edit 21 pixels high.
constexpr int kFrameAllowance = 8;

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setFocusPolicy(Qt::StrongFocus);
    FitToFont();
}

void TEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToFont();
}

// The height is pinned, so a geometry given afterwards sets the place and the
// width only. Resizing keeps the top-left corner.
void TEdit::FitToFont() { setFixedHeight(fontMetrics().height() + kFrameAllowance); }
