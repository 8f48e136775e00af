#pragma once

#include <QAccessibleWidget>
#include <unordered_map>

class TListBox;

// What assistive technology sees of a TListBox: a list whose children are
// its lines. A line's interface is made when it is first asked for and lives
// as long as the list's; it reads the list afresh on every question, so it
// stays right when the list is emptied and filled again.
class ListBoxAccessible : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(TListBox* list);
    ~ListBoxAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TListBox* list() const;

    // Registered interfaces of the lines asked for so far, by line.
    mutable std::unordered_map<int, QAccessible::Id> lines_;
};

// Makes QAccessible give every TListBox a ListBoxAccessible; safe to call
// any number of times.
void InstallListBoxAccessible();
