#include "BlockIcon.h"

#include <QColor>
#include <QPainter>

QImage BlockIcon(std::span<const IconBlock> blocks) {
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    for (const IconBlock& block : blocks) {
        painter.fillRect(block.x, block.y, block.width, block.height,
                         QColor::fromRgba(block.colour));
    }
    return icon;
}
