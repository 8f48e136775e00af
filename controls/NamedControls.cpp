#include "NamedControls.h"

QPushButton* NamedButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

QSpinBox* NamedNumber(const char* name, int minimum, int maximum) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setGroupSeparatorShown(false);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* BuddyLabel(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

QSpinBox* ConfirmedNumber(const char* name, int minimum, int maximum) {
    QSpinBox* box = NamedNumber(name, minimum, maximum);
    box->setKeyboardTracking(false);
    return box;
}
