// The command buttons and the result display.

#include "Colours.h"
#include "SpokenResults.h"
#include "Unit1.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void TForm1::Button1Click(QObject*) {
    RunFillCommand(RandomFill<TListBox>, QStringLiteral("Zufallszahlen"));
}

void TForm1::Button2Click(QObject*) {
    RunFillCommand(AscendingFill<TListBox>, QStringLiteral("aufsteigende Zahlen"));
}

void TForm1::Button4Click(QObject*) {
    RunFillCommand(DescendingFill<TListBox>, QStringLiteral("absteigende Zahlen"));
}

// "Testen" is shown before the list is emptied and the fill lists anew.
void TForm1::RunFillCommand(void (*fill)(TListBox&), const QString& kind) {
    const bool testAppears = Button5->isHidden();
    Button5->setVisible(true);
    ListBox1->Clear();
    fill(*ListBox1);
    AnnounceFill(kind, testAppears);
}

// Once per fill, after the list holds all its lines; a fill that fails
// tells of itself in the error box instead.
void TForm1::AnnounceFill(const QString& kind, bool testAppears) {
    QString spoken = FillSpoken(ListBox1->count(), kind);
    if (testAppears) {
        spoken += QLatin1Char(' ') + TestAppearsSpoken();
    }
    announcer_->announce(spoken);
}

void TForm1::Button3Click(QObject*) {
    if (SameValueStage == TSameValueStage::Closed) {
        OpenSameValueInput();
    } else {
        FillSameValue();
    }
}

void TForm1::OpenSameValueInput() {
    Edit1->setVisible(true);
    Button3->setCaption(QStringLiteral("Füllen"));
    SameValueStage = TSameValueStage::Open;
    Button5->setVisible(false);
    announcer_->announce(SameValueInputSpoken());
}

// The value is read before anything changes, so a text that is no integer
// leaves the list, the open input and its text for the user to correct. The
// stage closes together with the input, so it agrees with what the window
// shows even when the list refuses a line.
void TForm1::FillSameValue() {
    const std::int32_t value = ParseInteger(Edit1->text().toStdString());
    ListBox1->Clear();
    Edit1->setVisible(false);
    Button3->setCaption(QStringLiteral("Gleiche Elemente"));
    SameValueStage = TSameValueStage::Closed;
    SameValueFill(*ListBox1, value);
    Button5->setVisible(true);
    AnnounceFill(SameValueKind(value), true);
}

void TForm1::Button5Click(QObject*) {
    const std::int32_t SearchedValue = ParseInteger(Edit2->text().toStdString());
    const PresenceResult result = PresenceTest(SearchedValue);
    Panel2->setCaption(Text(ClockText(result.start)));
    if (result.found) {
        Label2->setCaption(QStringLiteral("JA"));
        Label2->setFontColour(clGreen);
    } else {
        Label2->setCaption(QStringLiteral("NEIN"));
        Label2->setFontColour(clRed);
    }
    Edit3->setText(Text(DecimalText(result.ComparisonCount)));
    Panel3->setCaption(Text(ClockText(result.end)));
    Panel4->setCaption(Text(ElapsedText(result.start, result.end)));
    announcer_->announce(TestSpoken(
        {Label2->caption(), Edit3->text(), ElapsedMilliseconds(result.start, result.end)}));
}

void TForm1::BitBtn2Click(QObject*) {
    const bool testDisappears = !Button5->isHidden();
    Panel2->setCaption(QString());
    Panel3->setCaption(QString());
    Panel4->setCaption(QString());
    Button5->setVisible(false);
    ListBox1->Clear();
    ZeroFill(*ListBox1);
    QString spoken = ResetSpoken(ListBox1->count());
    if (testDisappears) {
        spoken += QLatin1Char(' ') + TestDisappearsSpoken();
    }
    announcer_->announce(spoken);
}
