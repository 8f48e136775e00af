#include "TEdit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <limits>

#include "AccessibleControls.h"
#include "GreyedText.h"

namespace {

// Room for the sunken frame and the inner margins above and below the text:
// a font 13 pixels high, as the window font is, gives an edit 21 pixels high.
constexpr int kFrameAllowance = 8;

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setFocusPolicy(Qt::StrongFocus);
    setMaxLength(std::numeric_limits<int>::max());
    FitToFont();
    GreyReadably();
    InstallAccessibleControls();
}

void TEdit::setStoredHeight(int height) {
    storedHeight_ = height;
    FitToFont();
}

void TEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToFont();
    if (event->type() == QEvent::EnabledChange) FollowEnabled();
}

// The height is pinned, so a geometry given afterwards sets the place and the
// width only. Resizing keeps the top-left corner.
void TEdit::FitToFont() {
    setFixedHeight(std::max(storedHeight_, fontMetrics().height() + kFrameAllowance));
}

// The style's greyed text is too faint to read on the greyed field.
void TEdit::GreyReadably() {
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Text,
                     GreyedText(colours.color(QPalette::Active, QPalette::Text),
                                colours.color(QPalette::Disabled, QPalette::Base)));
    setPalette(colours);
}

// A disabled edit is a display: read-only and no place for the focus, which
// is also what assistive technology is told of it.
void TEdit::FollowEnabled() {
    setReadOnly(!isEnabled());
    setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
}
