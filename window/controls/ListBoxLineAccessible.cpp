#include "ListBoxLineAccessible.h"

#include "TListBox.h"

ListBoxLineAccessible::ListBoxLineAccessible(TListBox* list, int index)
    : list_(list), index_(index) {}

TListBox* ListBoxLineAccessible::list() const { return list_; }

int ListBoxLineAccessible::index() const { return index_; }

bool ListBoxLineAccessible::isValid() const { return index_ < list_->count(); }

QObject* ListBoxLineAccessible::object() const { return nullptr; }

QWindow* ListBoxLineAccessible::window() const { return parent()->window(); }

QAccessibleInterface* ListBoxLineAccessible::childAt(int, int) const { return nullptr; }

QAccessibleInterface* ListBoxLineAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(list_);
}

QAccessibleInterface* ListBoxLineAccessible::child(int) const { return nullptr; }

int ListBoxLineAccessible::childCount() const { return 0; }

int ListBoxLineAccessible::indexOfChild(const QAccessibleInterface*) const { return -1; }

QString ListBoxLineAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? list_->line(index_) : QString();
}

// The lines are the list's to write; assistive technology only reads them.
void ListBoxLineAccessible::setText(QAccessible::Text, const QString&) {}

QRect ListBoxLineAccessible::rect() const {
    const QRect local = list_->lineRect(index_);
    return QRect(list_->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role ListBoxLineAccessible::role() const { return QAccessible::ListItem; }

QAccessible::State ListBoxLineAccessible::state() const {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = list_->itemIndex() == index_;
    state.focused = state.selected && list_->hasFocus();
    state.offscreen = !InSight();
    state.invisible = state.offscreen || !list_->isVisible();
    return state;
}

bool ListBoxLineAccessible::InSight() const {
    return list_->viewport()->rect().intersects(list_->lineRect(index_));
}
