#include "OwnKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

bool UnmodifiedOrShifted(const QKeyEvent& key) {
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return others == Qt::NoModifier;
}

bool UsedByTheControl(const QKeyEvent& key) {
    if (!UnmodifiedOrShifted(key)) return false;
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            break;
    }
    return !key.text().isEmpty() && key.text().at(0).isPrint();
}

}  // namespace

void OwnKeys::KeepFor(QWidget* control) { control->installEventFilter(new OwnKeys(control)); }

// Accepting the override hands the key to the control as a key press
// instead of to a shortcut.
bool OwnKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        UsedByTheControl(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
