#include "ValueComboBoxAccessible.h"

#include "ValueComboBox.h"

ValueComboBoxAccessible::ValueComboBoxAccessible(ValueComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

void* ValueComboBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ValueComboBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name || t == QAccessible::Value) {
        return Value();
    }
    return QAccessibleWidget::text(t);
}

QString ValueComboBoxAccessible::text(int startOffset, int endOffset) const {
    return Value().mid(startOffset, endOffset - startOffset);
}

int ValueComboBoxAccessible::characterCount() const { return static_cast<int>(Value().size()); }

void ValueComboBoxAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString ValueComboBoxAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QString ValueComboBoxAccessible::Value() const {
    return static_cast<ValueComboBox*>(widget())->currentText();
}
