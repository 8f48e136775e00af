#pragma once

#include <QAccessibleWidget>
#include <unordered_map>

class TListBox;

// What assistive technology sees of a TListBox: a list whose children are
// its lines. The list keeps no object per line, so the lines' interfaces are
// made here, each when it is first asked for; they live as long as the
// list's and read the list afresh on every question, so they stay right when
// the list is emptied and filled again.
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
    class Line;

    TListBox* List() const;

    // Registered interfaces of the lines asked for so far, by line.
    mutable std::unordered_map<int, QAccessible::Id> lines_;
};
