#include "PseudocodeList.h"

#include "CellLook.h"
#include "Utf8Text.h"
#include "step_texts.h"

namespace {

const QString kArrow = QStringLiteral("\u25b6 ");
const QString kNoArrow = QStringLiteral("   ");

QString Shown(PseudocodeLine line, bool current) {
    return (current ? kArrow : kNoArrow) + QString(4 * PseudocodeDepth(line), QLatin1Char(' ')) +
           Utf8Text(PseudocodeText(line));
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
    for (int line = 0; line < kPseudocodeLineCount; ++line) addItem(QString());
    Show(PseudocodeLine::Loop);
}

void PseudocodeList::Show(PseudocodeLine current) {
    current_ = current;
    for (int index = 0; index < kPseudocodeLineCount; ++index) {
        const auto line = static_cast<PseudocodeLine>(index);
        QListWidgetItem* row = item(index);
        const bool isCurrent = line == current;
        row->setText(Shown(line, isCurrent));
        row->setData(Qt::AccessibleTextRole,
                     Utf8Text(PseudocodeText(line)) +
                         (isCurrent ? QStringLiteral(" (aktuelle Zeile)") : QString()));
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
// focus, and catches up with it when the list gets the focus.
void PseudocodeList::focusInEvent(QFocusEvent* event) {
    MarkCurrentRow();
    QListWidget::focusInEvent(event);
}

void PseudocodeList::MarkCurrentRow() {
    setCurrentRow(static_cast<int>(current_), QItemSelectionModel::NoUpdate);
}

QSize PseudocodeList::sizeHint() const {
    return {sizeHintForColumn(0) + 2 * frameWidth() + 8,
            kPseudocodeLineCount * sizeHintForRow(0) + 2 * frameWidth() + 4};
}
