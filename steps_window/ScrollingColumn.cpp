#include "ScrollingColumn.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

QScrollArea* ScrollingColumn(QWidget* column, const char* name) {
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QLatin1String(name));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(column);
    scroller->setFixedWidth(column->sizeHint().width() +
                            scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}

void FitColumn(QScrollArea* scroller, int share, double scale) {
    QWidget* column = scroller->widget();
    if (column->layout()) {
        column->layout()->invalidate();
        column->layout()->activate();
    }
    const int needed =
        column->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width();
    const int most = std::max(share, static_cast<int>(needed / scale));
    scroller->setFixedWidth(std::min(needed, most));
}
