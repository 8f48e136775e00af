#include "SearchPane.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <optional>

#include "ArrayView.h"
#include "CellLook.h"
#include "Colours.h"
#include "NamedControls.h"
#include "PseudocodeList.h"
#include "ScrollingColumn.h"
#include "Utf8Text.h"
#include "search_algorithm.h"
#include "step_texts.h"

namespace {

QString Number(std::int32_t value) { return Utf8Text(GermanInteger(value)); }

// The property of a variable's label that holds its caption without colon.
constexpr char kCaption[] = "caption";

// Shows a variable's value, and names it with its caption and value for a
// screen reader, which reads a label by its name alone: "Position 2",
// "Wert dort leer" while no comparison has been taken.
void ShowVariable(QLabel* variable, const std::optional<QString>& value) {
    variable->setText(value.value_or(QStringLiteral("–")));
    variable->setAccessibleName(variable->property(kCaption).toString() + QLatin1Char(' ') +
                                value.value_or(QStringLiteral("leer")));
}

}  // namespace

SearchPane::SearchPane(int index, QWidget* parent)
    : QWidget(parent),
      index_(index),
      title_(new QLabel),
      view_(new ArrayView),
      scroll_(new QScrollArea),
      code_(new PseudocodeList) {
    view_->setObjectName(Named(view_->objectName()));
    code_->setObjectName(Named(code_->objectName()));
    // The second pane shows the binary search beside the linear one.
    if (index > 0) {
        view_->setAccessibleName(QStringLiteral("Feld der binären Suche"));
        code_->setAccessibleName(QStringLiteral("Algorithmus der binären Suche"));
    }
    title_->setObjectName(Named(QStringLiteral("paneTitle")));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setWordWrap(true);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setFrameStyle(QFrame::Box | QFrame::Plain);
    scroll_->setLineWidth(2);
    ShowArrayFocus(false);
    auto* middle = new QVBoxLayout;
    middle->addWidget(title_);
    middle->addWidget(scroll_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(middle, 1);
    layout->addWidget(CodeColumn());
    connect(view_, &ArrayView::focusChanged, this, &SearchPane::ShowArrayFocus);
    connect(view_, &ArrayView::cursorMoved, this, &SearchPane::Reveal);
}

QString SearchPane::Named(const QString& name) const {
    return index_ == 0 ? name : name + QString::number(index_ + 1);
}

QLabel* SearchPane::Variable(const QString& caption, const char* name) {
    auto* value = new QLabel;
    value->setObjectName(Named(QLatin1String(name)));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setProperty(kCaption, caption.chopped(1));
    form_->addRow(new QLabel(caption), value);
    return value;
}

// The pseudocode, the variables and the answer, in a column as wide as it
// needs that scrolls on a screen too low for it.
QWidget* SearchPane::CodeColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuddyLabel(
        index_ == 0 ? QStringLiteral("Algo&rithmus:") : QStringLiteral("Algorithmus:"), code_));
    layout->addWidget(code_);
    form_ = new QFormLayout;
    left_ = Variable(QStringLiteral("Links:"), "left");
    right_ = Variable(QStringLiteral("Rechts:"), "right");
    middle_ = Variable(QStringLiteral("Mitte:"), "middle");
    position_ = Variable(QStringLiteral("Position:"), "position");
    value_ = Variable(QStringLiteral("Wert dort:"), "value");
    searched_ = Variable(QStringLiteral("Gesucht:"), "searchedShown");
    count_ = Variable(QStringLiteral("Vergleiche bisher:"), "count");
    layout->addLayout(form_);
    answer_ = new QLabel;
    answer_->setObjectName(Named(QStringLiteral("answer")));
    answer_->setAccessibleDescription(index_ == 0 ? QStringLiteral("Antwort")
                                                  : QStringLiteral("Antwort der binären Suche"));
    QFont large = answer_->font();
    large.setPointSize(28);
    large.setBold(true);
    answer_->setFont(large);
    layout->addWidget(answer_);
    layout->addStretch(1);
    return ScrollingColumn(column, Named(QStringLiteral("rightColumn")));
}

void SearchPane::ArrayChanged(const Stepper& stepper) {
    view_->ArrayChanged(stepper);
    Show(stepper);
}

void SearchPane::Show(const Stepper& stepper) {
    view_->Show(stepper);
    code_->Show(stepper.Algorithm(), stepper.Line(), stepper.Next());
    title_->setText(Utf8Text(AlgorithmName(stepper.Algorithm())) + QStringLiteral(": ") +
                    Utf8Text(ComparisonCount(stepper.Taken())));
    ShowVariables(stepper);
}

void SearchPane::ShowVariables(const Stepper& stepper) {
    const bool binary = stepper.Algorithm() == SearchAlgorithm::Binary;
    for (QLabel* label : {left_, right_, middle_}) form_->setRowVisible(label, binary);
    form_->setRowVisible(position_, !binary);
    const auto step = stepper.Current();
    const bool compared = step && (stepper.Found() || !stepper.Finished() || !binary);
    const Range open = stepper.Open();
    const auto number = [](bool shown, std::int32_t value) -> std::optional<QString> {
        if (!shown) return std::nullopt;
        return Number(value);
    };
    ShowVariable(left_, Number(open.left));
    ShowVariable(right_, Number(open.right));
    ShowVariable(middle_, number(compared, compared ? step->position : 0));
    ShowVariable(position_, number(step.has_value(), step ? step->position : 0));
    ShowVariable(value_, number(compared, compared ? step->value : 0));
    ShowVariable(searched_, Number(stepper.Searched()));
    ShowVariable(count_, Number(stepper.Taken()));
    if (!stepper.Finished()) {
        answer_->clear();
        return;
    }
    answer_->setText(stepper.Found() ? QStringLiteral("JA") : QStringLiteral("NEIN"));
    QPalette colours = answer_->palette();
    colours.setColor(QPalette::WindowText, AnswerColour(stepper.Found()));
    answer_->setPalette(colours);
}

// The array's frame shows where the keyboard is: in the cursor's blue while
// the array has the focus, grey otherwise, at one width, so that the cells
// keep their places.
void SearchPane::ShowArrayFocus(bool focused) {
    QPalette colours = scroll_->palette();
    colours.setColor(QPalette::WindowText, focused ? CursorColour() : QColor(0xA0, 0xA0, 0xA0));
    scroll_->setPalette(colours);
}

void SearchPane::Reveal(int position) {
    const QRect box = view_->CellBox(position);
    scroll_->ensureVisible(box.center().x(), box.center().y(), box.width(), box.height());
}
