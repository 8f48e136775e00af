#include "ListBoxAccessible.h"

#include "ListBoxLineAccessible.h"
#include "TListBox.h"

namespace {

QAccessibleInterface* MakeListBoxAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(TListBox::staticMetaObject.className())) {
        return nullptr;
    }
    return new ListBoxAccessible(static_cast<TListBox*>(object));
}

}  // namespace

ListBoxAccessible::ListBoxAccessible(TListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

// The line interfaces belong to the registry; this hands them back. One that
// the registry has already dropped at shutdown is skipped there.
ListBoxAccessible::~ListBoxAccessible() {
    for (const auto& line : lines_) {
        QAccessible::deleteAccessibleInterface(line.second);
    }
}

int ListBoxAccessible::childCount() const { return list()->count(); }

QAccessibleInterface* ListBoxAccessible::child(int index) const {
    if (index < 0 || index >= list()->count()) {
        return nullptr;
    }
    const auto known = lines_.find(index);
    if (known != lines_.end()) {
        if (QAccessibleInterface* line = QAccessible::accessibleInterface(known->second)) {
            return line;
        }
    }
    auto* line = new ListBoxLineAccessible(list(), index);
    lines_[index] = QAccessible::registerAccessibleInterface(line);
    return line;
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* line = dynamic_cast<const ListBoxLineAccessible*>(child);
    if (line == nullptr || line->list() != list() || !line->isValid()) {
        return -1;
    }
    return line->index();
}

QAccessibleInterface* ListBoxAccessible::childAt(int x, int y) const {
    const QPoint position = list()->viewport()->mapFromGlobal(QPoint(x, y));
    return child(list()->lineAt(position));
}

QAccessibleInterface* ListBoxAccessible::focusChild() const {
    if (!list()->hasFocus()) {
        return nullptr;
    }
    return child(list()->itemIndex());
}

TListBox* ListBoxAccessible::list() const { return static_cast<TListBox*>(widget()); }

void InstallListBoxAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeListBoxAccessible);
        return true;
    }();
    static_cast<void>(installed);
}
