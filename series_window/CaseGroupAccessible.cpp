#include "CaseGroupAccessible.h"

#include <QLabel>

#include "CaseGroup.h"

CaseGroupAccessible::CaseGroupAccessible(CaseGroup* group)
    : QAccessibleWidget(group, QAccessible::Grouping) {}

QString CaseGroupAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return Caption()->text();
    }
    return QAccessibleWidget::text(t);
}

// Qt counts the group box around the settings among the labels of all that
// it holds; the group is labelled by its caption alone.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> CaseGroupAccessible::relations(
    QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    if (match & QAccessible::Label) {
        found.append({QAccessible::queryAccessibleInterface(Caption()), QAccessible::Label});
    }
    for (const auto& relation : QAccessibleWidget::relations(match)) {
        if (relation.second != QAccessible::Label) {
            found.append(relation);
        }
    }
    return found;
}

QLabel* CaseGroupAccessible::Caption() const {
    return static_cast<CaseGroup*>(widget())->caption();
}
