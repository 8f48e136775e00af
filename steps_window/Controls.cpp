#include "Controls.h"

QPushButton* NamedButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Typing changes the number once it is confirmed or left, not at every key.
QSpinBox* NamedNumber(const char* name, int minimum, int maximum) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setGroupSeparatorShown(false);
    box->setAlignment(Qt::AlignRight);
    box->setKeyboardTracking(false);
    return box;
}
