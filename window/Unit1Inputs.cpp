// The searched number and the dimension.

#include "LargeChange.h"
#include "Unit1.h"

namespace {

QString Decimal(std::int32_t value) { return QString::fromStdString(DecimalText(value)); }

}  // namespace

void TForm1::ScrollBar1Change(QObject*) {
    const QString sign = RadioButton2->isChecked() ? QStringLiteral("+") : QStringLiteral("-");
    Edit2->setText(sign + Decimal(ScrollBar1->position()));
}

void TForm1::RadioButton1Click(QObject*) {
    Edit2->setText(Edit2->text().mid(1, 7));
    if (RadioButton1->isChecked()) {
        Edit2->setText(u'-' + Edit2->text());
    }
}

void TForm1::RadioButton2Click(QObject*) {
    Edit2->setText(Edit2->text().mid(1, 7));
    if (RadioButton2->isChecked()) {
        Edit2->setText(u'+' + Edit2->text());
    }
}

void TForm1::ScrollBar2Change(QObject*) {
    Edit4->setText(Decimal(ScrollBar2->position()));
    Label3->setCaption(Edit4->text());
    ScrollBar1->setMax(ScrollBar2->position());
    ScrollBar1->setLargeChange(LargeChangeForDimension(ScrollBar2->position()));
    Dimension = ParseInteger(Edit4->text().toStdString());
}
