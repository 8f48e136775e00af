#include "CloseQuestion.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QString Question(bool running) {
    return running ? QStringLiteral(
                         "Die Messreihe läuft noch. Soll sie beendet und das bisher "
                         "Gemessene vor dem Schließen gespeichert werden?")
                   : QStringLiteral(
                         "Die Ergebnisse der Messreihe sind noch nicht gespeichert. "
                         "Vor dem Schließen speichern?");
}

}  // namespace

CloseAnswer AskBeforeClosing(QWidget* window, const QString& title, bool running) {
    QMessageBox box(QMessageBox::Question, title, Question(running),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Speichern"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Verwerfen"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return CloseAnswer::Save;
        case QMessageBox::Discard:
            return CloseAnswer::Discard;
        default:
            return CloseAnswer::Stay;
    }
}
