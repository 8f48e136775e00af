#include "TLabel.h"

#include <QEvent>
#include <QPalette>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    fitToText();
}

QString TLabel::caption() const { return text(); }

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    fitToText();
}

void TLabel::setFontColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitToText();
}

// The size is pinned to the text, so a geometry given afterwards moves the
// label but cannot stretch or crop it. Resizing keeps the top-left corner.
// The size hint never falls below the minimum size, so the old pin goes first.
void TLabel::fitToText() {
    setMinimumSize(0, 0);
    setFixedSize(sizeHint());
}
