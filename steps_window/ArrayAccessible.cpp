#include "ArrayAccessible.h"

#include <QWidget>

#include "AccessibleFactory.h"
#include "ArrayView.h"

namespace {

const AccessibleClass kAccessibleWidgets[] = {
    {ArrayView::staticMetaObject, &MakeAccessible<ArrayView, ArrayAccessible>},
};

QAccessibleInterface* MakeAccessibleWidget(const QString& className, QObject* object) {
    return MakeListed(kAccessibleWidgets, className, object);
}

}  // namespace

void InstallArrayAccessibility() { InstallFactoryOnce<&MakeAccessibleWidget>(); }

ArrayAccessible::ArrayAccessible(ArrayView* view) : QAccessibleWidget(view, QAccessible::List) {}

ArrayView* ArrayAccessible::View() const { return static_cast<ArrayView*>(widget()); }

int ArrayAccessible::childCount() const { return View()->Count(); }

QAccessibleInterface* ArrayAccessible::child(int index) const {
    return View()->CellInterface(index);
}

int ArrayAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this) return -1;
    return static_cast<const CellAccessible*>(child)->Position();
}

QAccessibleInterface* ArrayAccessible::childAt(int x, int y) const {
    return View()->CellInterface(View()->PositionAt(View()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* ArrayAccessible::focusChild() const {
    if (!View()->hasFocus()) return nullptr;
    return View()->CellInterface(View()->FocusedPosition());
}

bool CellAccessible::isValid() const { return position_ < view_->Count(); }

QWindow* CellAccessible::window() const { return view_->window()->windowHandle(); }

QAccessibleInterface* CellAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(view_);
}

QString CellAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? view_->Description(position_) : QString();
}

QRect CellAccessible::rect() const {
    const QRect box = view_->Grid().Slot(position_);
    return {view_->mapToGlobal(box.topLeft()), box.size()};
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    const bool current = position_ == view_->Current();
    state.selected = current;
    state.focused = position_ == view_->FocusedPosition() && view_->hasFocus();
    state.offscreen = !view_->visibleRegion().intersects(view_->Grid().Slot(position_));
    return state;
}
