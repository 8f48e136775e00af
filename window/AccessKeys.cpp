#include "AccessKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "TButton.h"

namespace {

QChar LetterOf(const QKeyEvent& key) {
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        return QChar(u'a' + (key.key() - Qt::Key_A));
    }
    return key.text().size() == 1 ? key.text().at(0).toLower() : QChar();
}

}  // namespace

AccessKeys::AccessKeys(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    return receiver->window() == window_ && Handle(receiver, static_cast<QKeyEvent&>(*event));
}

bool AccessKeys::Handle(QWidget* receiver, const QKeyEvent& key) const {
    const bool plainKey = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plainKey || !qobject_cast<TButton*>(receiver)) {
        return false;
    }
    const QChar letter = LetterOf(key);
    TButton* button = letter.isNull() ? nullptr : ButtonFor(letter);
    if (!button) {
        return false;
    }
    button->click();
    return true;
}

TButton* AccessKeys::ButtonFor(QChar letter) const {
    for (TButton* button : window_->findChildren<TButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->accessKey() == letter) {
            return button;
        }
    }
    return nullptr;
}
