#pragma once

#include <QAccessibleWidget>

class ArrayView;

// Has the accessibility framework describe every ArrayView by ArrayAccessible.
// Installing it more than once changes nothing.
void InstallArrayAccessibility();

// The array view as a screen reader sees it: a list named "Feld" whose
// items are the cells, the one being compared selected.
class ArrayAccessible : public QAccessibleWidget {
public:
    explicit ArrayAccessible(ArrayView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    ArrayView* View() const;
};

// One cell of the array view as an item of its list: its name says the
// position, the value and the state.
class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(ArrayView* view, int position) : view_(view), position_(position) {}

    int Position() const { return position_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    ArrayView* view_;
    int position_;
};
