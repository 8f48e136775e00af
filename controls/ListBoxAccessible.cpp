#include "ListBoxAccessible.h"

#include "TListBox.h"

// One line of the list: a cell named by the line's text, selected when it is
// the list's selection and focused when it carries the list's focus mark
// while the list has the keyboard focus. It stands for a place in the list,
// not for a value, and is valid while the list has a line there.
class ListBoxAccessible::LineCell : public QAccessibleInterface,
                                    public QAccessibleTableCellInterface {
public:
    LineCell(TListBox* list, int index) : list_(list), index_(index) {}

    TListBox* list() const { return list_; }
    int index() const { return index_; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isValid() const override { return index_ < list_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? list_->line(index_) : QString();
    }
    // The lines are the list's to write; assistive technology only reads them.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const QRect local = list_->lineRect(index_);
        return QRect(list_->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    bool isSelected() const override { return list_->itemIndex() == index_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return index_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool InSight() const { return list_->viewport()->rect().intersects(list_->lineRect(index_)); }

    TListBox* list_;
    int index_;
};

QAccessible::State ListBoxAccessible::LineCell::state() const {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = list_->hasFocus() && list_->focusIndex() == index_;
    state.offscreen = !InSight();
    state.invisible = state.offscreen || !list_->isVisible();
    return state;
}

ListBoxAccessible::ListBoxAccessible(TListBox* list)
    : QAccessibleWidget(list, QAccessible::Table) {}

// The line interfaces belong to the registry; this hands them back. One that
// the registry has already dropped at shutdown is skipped there.
ListBoxAccessible::~ListBoxAccessible() {
    for (const auto& line : lines_) {
        QAccessible::deleteAccessibleInterface(line.second);
    }
}

void* ListBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int ListBoxAccessible::childCount() const { return List()->linesShown(); }

QAccessibleInterface* ListBoxAccessible::child(int index) const {
    if (index < 0 || index >= List()->linesShown()) {
        return nullptr;
    }
    return Line(List()->topIndex() + index);
}

QAccessibleInterface* ListBoxAccessible::Line(int index) const {
    if (index < 0 || index >= List()->count()) {
        return nullptr;
    }
    const auto known = lines_.find(index);
    if (known != lines_.end()) {
        if (QAccessibleInterface* line = QAccessible::accessibleInterface(known->second)) {
            return line;
        }
    }
    auto* line = new LineCell(List(), index);
    lines_[index] = QAccessible::registerAccessibleInterface(line);
    return line;
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* line = dynamic_cast<const LineCell*>(child);
    if (line == nullptr || line->list() != List() || !line->isValid()) {
        return -1;
    }
    const int index = line->index() - List()->topIndex();
    return index >= 0 && index < List()->linesShown() ? index : -1;
}

QAccessibleInterface* ListBoxAccessible::childAt(int x, int y) const {
    const QPoint position = List()->viewport()->mapFromGlobal(QPoint(x, y));
    return Line(List()->lineAt(position));
}

QAccessibleInterface* ListBoxAccessible::focusChild() const {
    if (!List()->hasFocus()) {
        return nullptr;
    }
    return Line(List()->focusIndex());
}

QAccessibleInterface* ListBoxAccessible::cellAt(int row, int column) const {
    return column == 0 ? Line(row) : nullptr;
}

int ListBoxAccessible::rowCount() const { return List()->count(); }

int ListBoxAccessible::selectedCellCount() const { return List()->itemIndex() >= 0 ? 1 : 0; }

QList<QAccessibleInterface*> ListBoxAccessible::selectedCells() const {
    if (List()->itemIndex() < 0) {
        return {};
    }
    return {Line(List()->itemIndex())};
}

QList<int> ListBoxAccessible::selectedRows() const {
    if (List()->itemIndex() < 0) {
        return {};
    }
    return {List()->itemIndex()};
}

bool ListBoxAccessible::isRowSelected(int row) const {
    return row >= 0 && row == List()->itemIndex();
}

TListBox* ListBoxAccessible::List() const { return static_cast<TListBox*>(widget()); }
