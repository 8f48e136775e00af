#include "AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QString>

#include "Announcer.h"
#include "EditAccessible.h"
#include "FormAccessible.h"
#include "ListBoxAccessible.h"
#include "PanelAccessible.h"
#include "TEdit.h"
#include "TForm.h"
#include "TListBox.h"
#include "TPanel.h"

namespace {

template <class Control, class Interface>
QAccessibleInterface* Make(QObject* object) {
    return new Interface(static_cast<Control*>(object));
}

// A widget whose interface differs from Qt's only in its role.
template <QAccessible::Role role>
QAccessibleInterface* WithRole(QObject* object) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), role);
}

struct AccessibleControl {
    const QMetaObject& control;
    QAccessibleInterface* (*make)(QObject*);
};

const AccessibleControl kAccessibleControls[] = {
    {TForm::staticMetaObject, &Make<TForm, FormAccessible>},
    {TPanel::staticMetaObject, &Make<TPanel, PanelAccessible>},
    {TEdit::staticMetaObject, &Make<TEdit, EditAccessible>},
    {TListBox::staticMetaObject, &Make<TListBox, ListBoxAccessible>},
    {Announcer::staticMetaObject, &WithRole<QAccessible::Notification>},
};

// QAccessible asks with the class names of an object from its own class up
// to QObject, so a class derived from a control gets the control's interface.
QAccessibleInterface* MakeAccessibleControl(const QString& className, QObject* object) {
    for (const AccessibleControl& entry : kAccessibleControls) {
        if (className == QLatin1String(entry.control.className())) {
            return entry.make(object);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessibleControl);
        return true;
    }();
    static_cast<void>(installed);
}
