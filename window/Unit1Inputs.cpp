// The searched number and the dimension.

#include "LargeChange.h"
#include "SpokenResults.h"
#include "Unit1.h"

namespace {

QString Decimal(std::int32_t value) { return QString::fromStdString(DecimalText(value)); }

}  // namespace

void TForm1::ScrollBar1Change(QObject*) {
    const QString sign = RadioButton2->isChecked() ? QStringLiteral("+") : QStringLiteral("-");
    Edit2->setText(sign + Decimal(ScrollBar1->position()));
}

void TForm1::RadioButton1Click(QObject*) { ShowSignOf(RadioButton1, u'-'); }

void TForm1::RadioButton2Click(QObject*) { ShowSignOf(RadioButton2, u'+'); }

// Drops the old sign of the searched number, keeping at most its 7 following
// characters, and puts the option's sign in front while it is checked.
void TForm1::ShowSignOf(TRadioButton* option, QChar sign) {
    Edit2->setText(Edit2->text().mid(1, 7));
    if (option->isChecked()) {
        Edit2->setText(sign + Edit2->text());
    }
}

// A dimension below the searched number's size clamps it to the new
// largest: that changes a field the user is not at, so it is told.
void TForm1::ScrollBar2Change(QObject*) {
    Edit4->setText(Decimal(ScrollBar2->position()));
    Label3->setCaption(Edit4->text());
    const int searchedBefore = ScrollBar1->position();
    ScrollBar1->setMax(ScrollBar2->position());
    if (ScrollBar1->position() != searchedBefore) {
        announcer_->announce(SearchedClampSpoken(Edit2->text(), ScrollBar2->position()));
    }
    ScrollBar1->setLargeChange(LargeChangeForDimension(ScrollBar2->position()));
    Dimension = ParseInteger(Edit4->text().toStdString());
}
