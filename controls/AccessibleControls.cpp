#include "AccessibleControls.h"

#include "AccessibleFactory.h"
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

const AccessibleClass kAccessibleControls[] = {
    {TForm::staticMetaObject, &MakeAccessible<TForm, FormAccessible>},
    {TPanel::staticMetaObject, &MakeAccessible<TPanel, PanelAccessible>},
    {TEdit::staticMetaObject, &MakeAccessible<TEdit, EditAccessible>},
    {TListBox::staticMetaObject, &MakeAccessible<TListBox, ListBoxAccessible>},
    {Announcer::staticMetaObject, &WithRole<QAccessible::Notification>},
};

QAccessibleInterface* MakeAccessibleControl(const QString& className, QObject* object) {
    return MakeListed(kAccessibleControls, className, object);
}

}  // namespace

void InstallAccessibleControls() { InstallFactoryOnce<&MakeAccessibleControl>(); }
