#include "TGroupBox.h"

#include <qdrawutil.h>

#include <QPainter>

namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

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

QRect TGroupBox::captionRect() const {
    const QFontMetrics metrics = fontMetrics();
    return {kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
            metrics.height()};
}

// The frame's top edge runs through the middle of the caption, which is
// drawn on the group's background with the edge left out behind it.
void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionRect();

    painter.save();
    painter.setClipRegion(QRegion(rect()) - QRegion(caption));
    qDrawShadeRect(&painter, rect().adjusted(0, caption.height() / 2, 0, 0), palette(), true, 1);
    painter.restore();

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}
