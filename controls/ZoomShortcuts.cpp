#include "ZoomShortcuts.h"

#include <QShortcut>
#include <QWidget>

void AddZoomShortcuts(QWidget* window, const std::function<void()>& larger,
                      const std::function<void()>& smaller) {
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, larger);
    }
    QObject::connect(new QShortcut(QKeySequence::ZoomOut, window), &QShortcut::activated, window,
                     smaller);
}
