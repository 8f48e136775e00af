#pragma once

#include <QAccessibleWidget>
#include <unordered_map>

class TListBox;

// What assistive technology sees of a TListBox: a table of one column whose
// cells are its lines. A screen reader takes the size of a table from its
// row count and the place of a cell from the cell itself, so it never has to
// ask every line for its role, as it does to count the items of a list: a
// million lines are answered as quickly as ten.
//
// The table's children are the lines in sight, the top one first, while its
// rows are all lines: a screen reader that gathers what is showing walks the
// children, and finds a screenful instead of a million (Orca's flat review);
// any line is reached by its row, and a line's child index is its row less
// the top line's.
//
// The list keeps no object per line, so the lines' interfaces are made here,
// each when it is first asked for; they live as long as the list's and read
// the list afresh on every question, so they stay right when the list is
// emptied and filled again.
class ListBoxAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListBoxAccessible(TListBox* list);
    ~ListBoxAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return QString(); }
    int columnCount() const override { return 1; }
    QString rowDescription(int) const override { return QString(); }
    int rowCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // The selection is the user's to change: assistive technology reads it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    class LineCell;

    TListBox* List() const;
    // The interface of a line, in sight or not; nullptr past the lines.
    QAccessibleInterface* Line(int index) const;

    // Registered interfaces of the lines asked for so far, by line.
    mutable std::unordered_map<int, QAccessible::Id> lines_;
};
