#include "ScrollingColumn.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <algorithm>

QScrollArea* ScrollingColumn(QWidget* column, const QString& name) {
    auto* scroller = new QScrollArea;
    scroller->setObjectName(name);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(column);
    scroller->setFixedWidth(column->sizeHint().width() +
                            scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}

int NeededWidth(QScrollArea* scroller) {
    QWidget* column = scroller->widget();
    if (column->layout()) {
        column->layout()->invalidate();
        column->layout()->activate();
    }
    return column->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width();
}

void FitColumn(QScrollArea* scroller, int most) {
    scroller->setFixedWidth(std::min(NeededWidth(scroller), most));
}

void FitColumnsToWindow(QWidget* window, double textScale) {
    for (QScrollArea* column : window->findChildren<QScrollArea*>()) {
        const QString name = column->objectName();
        if (name == QLatin1String("leftColumn")) {
            const int normal = static_cast<int>(NeededWidth(column) / textScale);
            FitColumn(column, std::max(window->width() * 3 / 10, normal));
        }
        if (name.startsWith(QLatin1String("rightColumn")))
            FitColumn(column, window->width() * 7 / 20);
    }
}
