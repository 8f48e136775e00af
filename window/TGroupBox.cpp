#include "TGroupBox.h"

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
    setAlignment(Qt::AlignLeft);
    setFocusPolicy(Qt::NoFocus);
}

QString TGroupBox::caption() const { return title(); }

void TGroupBox::setCaption(const QString& caption) { setTitle(caption); }
