#include "FormAccessible.h"

#include <QScrollBar>
#include <algorithm>

#include "TForm.h"

FormAccessible::FormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

int FormAccessible::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* FormAccessible::child(int index) const {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    const std::vector<QWidget*> children = Children();
    const auto found = std::find(children.begin(), children.end(), child->object());
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// A scroll bar of the area sits in a container of its own, which the area
// shows and hides with it.
std::vector<QWidget*> FormAccessible::Children() const {
    const auto* form = static_cast<const TForm*>(widget());
    std::vector<QWidget*> children{form->viewport()};
    for (const QScrollBar* bar : {form->horizontalScrollBar(), form->verticalScrollBar()}) {
        QWidget* container = bar->parentWidget();
        if (container != form && !container->isHidden()) {
            children.push_back(container);
        }
    }
    return children;
}
