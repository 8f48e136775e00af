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
        return edit()->text();
    }
    return QAccessibleWidget::text(kind);
}

void EditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value && !edit()->isReadOnly()) {
        edit()->setText(text);
        return;
    }
    QAccessibleWidget::setText(kind, text);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectable = true;
    state.selected = edit()->hasSelectedText();
    return state;
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

int EditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void EditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        edit()->deselect();
    }
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int EditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString EditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset) {
        return QString();
    }
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int EditAccessible::characterCount() const { return static_cast<int>(edit()->text().size()); }

// The edit shows its text from the left of its contents, as long as it fits.
QRect EditAccessible::characterRect(int offset) const {
    const QString shown = edit()->text();
    if (offset < 0 || offset >= shown.size()) {
        return QRect();
    }
    const QFontMetrics metrics(edit()->font());
    const QRect contents = edit()->contentsRect().marginsRemoved(edit()->textMargins());
    const int left = contents.left() + metrics.horizontalAdvance(shown.left(offset));
    const int width = metrics.horizontalAdvance(shown.at(offset));
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    return QRect(edit()->mapToGlobal(QPoint(left, top)), QSize(width, metrics.height()));
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

// The edit scrolls its text itself so that the cursor stays in sight.
void EditAccessible::scrollToSubstring(int startIndex, int) { setCursorPosition(startIndex); }

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}

void EditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void EditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (edit()->isReadOnly() || startOffset < 0 || startOffset > endOffset) {
        return;
    }
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

TEdit* EditAccessible::edit() const { return static_cast<TEdit*>(widget()); }
