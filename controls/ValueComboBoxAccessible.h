#pragma once

#include <QAccessibleWidget>

class ValueComboBox;

// A choice box without the list of its entries: named by the chosen entry,
// and showing it as its read-only text, which is where a screen reader looks
// for the value of a choice box; the label that names it is found through
// the label's buddy.
class ValueComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueComboBoxAccessible(ValueComboBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    QString Value() const;
};
