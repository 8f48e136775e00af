#pragma once

#include <QAccessibleInterface>

class TListBox;

// One line of a TListBox as assistive technology sees it: a list item named
// by the line's text, selected when it is the list's selection and focused
// when, besides, the list has the keyboard focus. It stands for a place in
// the list, not for a value, and is valid while the list has a line there.
class ListBoxLineAccessible : public QAccessibleInterface {
public:
    ListBoxLineAccessible(TListBox* list, int index);

    TListBox* list() const;
    int index() const;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    bool InSight() const;

    TListBox* list_;
    int index_;
};
