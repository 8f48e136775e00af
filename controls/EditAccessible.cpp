#include "EditAccessible.h"

#include <QFontMetrics>

#include "TEdit.h"

EditAccessible::EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString EditAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return Edit()->text();
    }
    return QAccessibleWidget::text(kind);
}

void EditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value && !Edit()->isReadOnly()) {
        Edit()->setText(text);
        return;
    }
    QAccessibleWidget::setText(kind, text);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectable = true;
    state.selected = Edit()->hasSelectedText();
    return state;
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && Edit()->hasSelectedText()) {
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
}

int EditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void EditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Edit()->deselect();
    }
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int EditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString EditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return QString();
    }
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int EditAccessible::characterCount() const { return static_cast<int>(Edit()->text().size()); }

// The edit shows its text from the left of its contents, as long as it fits.
QRect EditAccessible::characterRect(int offset) const {
    const QString shown = Edit()->text();
    if (offset < 0 || offset >= shown.size()) {
        return QRect();
    }
    const QFontMetrics metrics(Edit()->font());
    const QRect contents = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
    const int left = contents.left() + metrics.horizontalAdvance(shown.left(offset));
    const int width = metrics.horizontalAdvance(shown.at(offset));
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    return QRect(Edit()->mapToGlobal(QPoint(left, top)), QSize(width, metrics.height()));
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

// The edit scrolls its text itself so that the cursor stays in sight.
void EditAccessible::scrollToSubstring(int startIndex, int) { setCursorPosition(startIndex); }

// The text is one run without attributes. A run reported empty made a
// screen reader read the text up to the offset asked for, which is its last
// character when the edit gets the focus: "4a" was heard as "4".
QString EditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void EditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void EditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (Edit()->isReadOnly() || startOffset < 0 || startOffset > endOffset) {
        return;
    }
    Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

TEdit* EditAccessible::Edit() const { return static_cast<TEdit*>(widget()); }
