#include "PanelAccessible.h"

#include "TPanel.h"

PanelAccessible::PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

QAccessible::Role PanelAccessible::role() const {
    return panel()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr
               ? QAccessible::Pane
               : QAccessible::StaticText;
}

QString PanelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return panel()->caption();
    }
    return QAccessibleWidget::text(kind);
}

const TPanel* PanelAccessible::panel() const { return static_cast<const TPanel*>(widget()); }
