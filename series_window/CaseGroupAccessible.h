#pragma once

#include <QAccessibleWidget>

class CaseGroup;

class QLabel;

// The group of case check boxes: a grouping named and labelled by its
// caption.
class CaseGroupAccessible : public QAccessibleWidget {
public:
    explicit CaseGroupAccessible(CaseGroup* group);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

private:
    QLabel* Caption() const;
};
