#include "ValueComboBox.h"

#include "AccessibleFactory.h"
#include "Announcer.h"
#include "ValueComboBoxAccessible.h"

namespace {

const AccessibleClass kAccessibleWidgets[] = {
    {ValueComboBox::staticMetaObject, &MakeAccessible<ValueComboBox, ValueComboBoxAccessible>},
};

QAccessibleInterface* MakeAccessibleWidget(const QString& className, QObject* object) {
    return MakeListed(kAccessibleWidgets, className, object);
}

}  // namespace

ValueComboBox::ValueComboBox(QWidget* parent) : QComboBox(parent), announcer_(new Announcer(this)) {
    InstallFactoryOnce<&MakeAccessibleWidget>();
    connect(this, &QComboBox::currentIndexChanged, this, &ValueComboBox::TellChange);
}

void ValueComboBox::TellChange() {
    if (hasFocus()) {
        announcer_->announce(currentText());
    }
}
