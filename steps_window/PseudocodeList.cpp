#include "PseudocodeList.h"

#include <QAccessible>
#include <QScrollBar>
#include <algorithm>
#include <span>

#include "CellLook.h"
#include "Utf8Text.h"
#include "pseudocode.h"

namespace {

const QString kArrow = QStringLiteral("\u25b6 ");
const QString kNextArrow = QStringLiteral("\u25b7 ");
const QString kNoArrow = QStringLiteral("   ");

QString Mark(bool current, bool next) {
    if (current) return kArrow;
    return next ? kNextArrow : kNoArrow;
}

QString Shown(PseudocodeLine line, bool current, bool next) {
    return Mark(current, next) + QString(4 * PseudocodeDepth(line), QLatin1Char(' ')) +
           Utf8Text(PseudocodeText(line));
}

QString Told(PseudocodeLine line, bool current, bool next) {
    QString text = Utf8Text(PseudocodeSpoken(line));
    if (current) text += QStringLiteral(", aktuelle Zeile");
    if (next) text += QStringLiteral(", als Nächstes");
    return text;
}

}  // namespace

PseudocodeList::PseudocodeList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("pseudocode"));
    setAccessibleName(QStringLiteral("Algorithmus"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont code(QStringLiteral("DejaVu Sans Mono"));
    code.setStyleHint(QFont::Monospace);
    code.setPointSize(font().pointSize() + 2);
    setFont(code);
    SetLines(algorithm_);
    Show(algorithm_, StartLine(algorithm_));
}

void PseudocodeList::SetLines(SearchAlgorithm a) {
    algorithm_ = a;
    clear();
    for (std::size_t line = 0; line < PseudocodeOf(a).size(); ++line) addItem(QString());
    updateGeometry();
}

void PseudocodeList::Show(SearchAlgorithm a, PseudocodeLine current,
                          std::optional<PseudocodeLine> next) {
    if (a != algorithm_) SetLines(a);
    current_ = current;
    next_ = next;
    const std::span<const PseudocodeLine> lines = PseudocodeOf(a);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const PseudocodeLine line = lines[index];
        QListWidgetItem* row = item(static_cast<int>(index));
        const bool isCurrent = line == current;
        const bool isNext = next && line == *next;
        row->setText(Shown(line, isCurrent, isNext));
        row->setData(Qt::AccessibleTextRole, Told(line, isCurrent, isNext));
        QFont weight = font();
        weight.setBold(isCurrent);
        row->setFont(weight);
        row->setBackground(isCurrent ? QBrush(LookOf(CellState::Compared).fill) : QBrush());
        row->setForeground(QBrush(Qt::black));
    }
    if (hasFocus()) MarkCurrentRow();
}

// Qt tells a screen reader that a list's new current item has the focus even
// while the list has it not, and the reader then moves there and speaks the
// list. So the current item follows the line only while the list has the
// focus, and catches up with it when the list gets the focus. Qt tells of
// the list's own focus after this returns, and a screen reader then speaks
// only the list's name and size (Orca 43 finds no focused item in a list
// that has the focus itself); the current line is told of after that, so
// that the reader names it, and Up and Down go on from there.
void PseudocodeList::focusInEvent(QFocusEvent* event) {
    MarkCurrentRow();
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, &PseudocodeList::TellCurrentRow, Qt::QueuedConnection);
}

void PseudocodeList::TellCurrentRow() {
    if (!hasFocus() || currentRow() < 0) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void PseudocodeList::MarkCurrentRow() {
    const std::span<const PseudocodeLine> lines = PseudocodeOf(algorithm_);
    const auto row = std::find(lines.begin(), lines.end(), current_) - lines.begin();
    setCurrentRow(static_cast<int>(row), QItemSelectionModel::NoUpdate);
}

// Where the list is narrower than its longest line, its scroll bar takes the
// room below the lines, so that it covers none of them.
QSize PseudocodeList::sizeHint() const {
    const int scrollBar = Narrower() ? horizontalScrollBar()->sizeHint().height() : 0;
    return {sizeHintForColumn(0) + 2 * frameWidth() + 8,
            count() * sizeHintForRow(0) + 2 * frameWidth() + 4 + scrollBar};
}

bool PseudocodeList::Narrower() const { return width() - 2 * frameWidth() < sizeHintForColumn(0); }

void PseudocodeList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    if (Narrower() != narrower_) {
        narrower_ = Narrower();
        updateGeometry();
    }
}
