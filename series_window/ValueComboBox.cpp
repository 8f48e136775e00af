#include "ValueComboBox.h"

#include "Announcer.h"
#include "SeriesAccessibility.h"

ValueComboBox::ValueComboBox(QWidget* parent) : QComboBox(parent), announcer_(new Announcer(this)) {
    InstallSeriesAccessibility();
    connect(this, &QComboBox::currentIndexChanged, this, &ValueComboBox::TellChange);
}

void ValueComboBox::TellChange() {
    if (hasFocus()) {
        announcer_->announce(currentText());
    }
}
