#include "ScrollingColumn.h"

#include <QScrollArea>
#include <QScrollBar>

QScrollArea* ScrollingColumn(QWidget* column, const char* name) {
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QLatin1String(name));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(column);
    scroller->setFixedWidth(column->sizeHint().width() +
                            scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}
