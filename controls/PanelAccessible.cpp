#include "PanelAccessible.h"

#include "TPanel.h"

PanelAccessible::PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

QAccessible::Role PanelAccessible::role() const {
    return Panel()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr
               ? QAccessible::Pane
               : QAccessible::StaticText;
}

QString PanelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return Panel()->caption();
    }
    return QAccessibleWidget::text(kind);
}

const TPanel* PanelAccessible::Panel() const { return static_cast<const TPanel*>(widget()); }
