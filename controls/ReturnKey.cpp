#include "ReturnKey.h"

#include <QKeyEvent>
#include <QPushButton>

bool IsPlainKey(const QKeyEvent& key) {
    return key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
}

bool IsReturnKey(const QKeyEvent& key) {
    return IsPlainKey(key) && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

bool ReturnClicksFocusedButton(const QKeyEvent& key, QWidget* focused) {
    auto* button = qobject_cast<QPushButton*>(focused);
    if (!button || !IsReturnKey(key)) return false;
    button->click();
    return true;
}
