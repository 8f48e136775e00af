#include "TLabel.h"

#include <QEvent>
#include <QPalette>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    FitToText();
}

QString TLabel::caption() const { return text(); }

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    FitToText();
}

void TLabel::setFontColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToText();
}

// The size is pinned to the text, so a geometry given afterwards moves the
// label but cannot stretch or crop it. Resizing keeps the top-left corner.
// The size hint never falls below the minimum size, so the old pin goes first.
void TLabel::FitToText() {
    setMinimumSize(0, 0);
    setFixedSize(sizeHint());
}
