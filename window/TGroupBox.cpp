#include "TGroupBox.h"

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
    setAlignment(Qt::AlignLeft);
    setFocusPolicy(Qt::NoFocus);
}

QString TGroupBox::caption() const { return title(); }

// The caption is also the accessible name, or a group inside another group
// would be announced by the outer one's title.
void TGroupBox::setCaption(const QString& caption) {
    setTitle(caption);
    setAccessibleName(caption);
}
