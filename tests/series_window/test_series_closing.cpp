// Closing Messreihe over results that are not saved, or while a series runs,
// asks first: "Speichern" saves (after stopping the series) and closes,
// "Verwerfen" closes, "Abbrechen" keeps the window as it was. Nothing
// unsaved, nothing asked.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "file_dialog_answerer.h"
#include "series_window_fixture.h"

namespace {

const QString kFinishedQuestion = QStringLiteral(
    "Die Ergebnisse der Messreihe sind noch nicht gespeichert. Vor dem Schließen speichern?");
const QString kRunningQuestion = QStringLiteral(
    "Die Messreihe läuft noch. Soll sie beendet und das bisher Gemessene vor dem Schließen "
    "gespeichert werden?");

QStringList Sorted(QStringList texts) {
    texts.sort();
    return texts;
}

class SeriesClosingTest : public SeriesWindowFixture {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString Csv() const { return folder_.filePath(QStringLiteral("reihe.csv")); }

    // Closes the window, answering the question with the button named, and
    // expects one question with this text.
    void CloseAnswering(const QString& button, const QString& question) {
        boxes_.AnswerWith(button);
        window_->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes_.boxes().empty(); }, 5'000))
            << "no question was asked";
        const auto& box = boxes_.boxes().front();
        EXPECT_EQ(box.text, question);
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(Sorted(box.buttonTexts),
                  Sorted({QStringLiteral("Speichern"), QStringLiteral("Verwerfen"),
                          QStringLiteral("Abbrechen")}));
    }

    // Whether the window closed, given time to; one that should stay open is
    // given a moment to close anyway.
    bool Closed(bool expected) const {
        if (!expected) QTest::qWait(200);
        return QTest::qWaitFor([this] { return !window_->isVisible(); },
                               expected ? kPatienceMilliseconds : 0);
    }

    QByteArray SavedCsv() const {
        QFile file(Csv());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray ExpectedCsv() const {
        return QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(CsvText(window_->Results()));
    }

    QTemporaryDir folder_;
};

TEST_F(SeriesClosingTest, ClosesWithoutAskingWhenNothingWasMeasured) {
    Open(ShortSeries());
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(SeriesClosingTest, ClosesWithoutAskingOnceTheResultsAreSaved) {
    Open(ShortSeries());
    MeasureToTheEnd();
    ASSERT_TRUE(window_->SaveTo(Csv()));
    window_->close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(boxes_.boxes().empty());
}

struct Answer {
    const char* name;
    const char* button;
    // Whether a file is chosen in the save dialog, or the dialog given up.
    bool chooseFile;
    bool closes;
    bool saves;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

class FinishedSeriesClosing : public SeriesClosingTest,
                              public testing::WithParamInterface<Answer> {};

TEST_P(FinishedSeriesClosing, AsksBeforeLosingTheResults) {
    const Answer& answer = GetParam();
    Open(ShortSeries());
    MeasureToTheEnd();
    FileDialogAnswerer dialogs(answer.chooseFile ? Csv() : QString());
    CloseAnswering(QString::fromUtf8(answer.button), kFinishedQuestion);
    EXPECT_EQ(Closed(answer.closes), answer.closes);
    EXPECT_EQ(QFile::exists(Csv()), answer.saves);
    if (answer.saves) {
        EXPECT_EQ(SavedCsv(), ExpectedCsv());
    }
    EXPECT_EQ(window_->Results().rows.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Answers, FinishedSeriesClosing,
                         testing::Values(Answer{"Save", "Speichern", true, true, true},
                                         Answer{"SaveGivenUp", "Speichern", false, false, false},
                                         Answer{"Discard", "Verwerfen", false, true, false},
                                         Answer{"Cancel", "Abbrechen", false, false, false}),
                         [](const testing::TestParamInfo<Answer>& info) {
                             return std::string(info.param.name);
                         });

class RunningSeriesClosing : public SeriesClosingTest,
                             public testing::WithParamInterface<Answer> {};

// While a series runs: "Speichern" stops it and saves its complete steps,
// "Verwerfen" stops it, "Abbrechen" lets it run on.
TEST_P(RunningSeriesClosing, AsksBeforeEndingTheSeries) {
    const Answer& answer = GetParam();
    Open(LongSeries());
    QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    Button("measure")->click();
    ASSERT_TRUE(steps.wait(kPatienceMilliseconds)) << "no step was measured";
    FileDialogAnswerer dialogs(answer.chooseFile ? Csv() : QString());
    CloseAnswering(QString::fromUtf8(answer.button), kRunningQuestion);
    EXPECT_EQ(Closed(answer.closes), answer.closes);
    const bool runsOn = !answer.closes && !answer.saves;
    if (!runsOn) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window_->Worker()->IsRunning(); },
                                    kPatienceMilliseconds))
            << "the series did not stop";
    }
    EXPECT_EQ(window_->Worker()->IsRunning(), runsOn);
    EXPECT_EQ(QFile::exists(Csv()), answer.saves);
    if (answer.saves) {
        ASSERT_EQ(ended.size(), 1);
        EXPECT_FALSE(window_->Results().rows.empty());
        EXPECT_EQ(SavedCsv(), ExpectedCsv());
    }
    if (window_->Worker()->IsRunning()) {
        Button("cancel")->click();
        ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "the series did not stop";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, RunningSeriesClosing,
                         testing::Values(Answer{"Save", "Speichern", true, true, true},
                                         Answer{"Discard", "Verwerfen", false, true, false},
                                         Answer{"Cancel", "Abbrechen", false, false, false}),
                         [](const testing::TestParamInfo<Answer>& info) {
                             return std::string(info.param.name);
                         });

// The series has ended, but the window is still showing its last steps: a
// close asks as while the series runs, and "Verwerfen" closes.
TEST_F(SeriesClosingTest, AsksWhileTheEndOfTheSeriesIsBeingShown) {
    Open(ShortSeries());
    QObject::connect(
        window_->Worker(), &SeriesWorker::finished, window_.get(), [this] { window_->close(); },
        Qt::QueuedConnection);
    boxes_.AnswerWith(QStringLiteral("Verwerfen"));
    Button("measure")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes_.boxes().empty(); }, kPatienceMilliseconds))
        << "no question was asked";
    EXPECT_EQ(boxes_.boxes().front().text, kRunningQuestion);
    EXPECT_TRUE(Closed(true));
}

// The series ends while the question is open: "Speichern" saves all it
// measured and closes. The series runs for some slices after its first step.
TEST_F(SeriesClosingTest, SavesASeriesThatEndedWhileTheQuestionWasOpen) {
    SeriesSettings settings = ShortSeries();
    settings.largest = 999'999;
    settings.steps = 6;
    settings.repetitions = 20;
    Open(settings);
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    QObject::connect(
        window_->Worker(), &SeriesWorker::stepMeasured, window_.get(), [this] { window_->close(); },
        static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::QueuedConnection));
    FileDialogAnswerer dialogs(Csv());
    boxes_.AnswerWith(QStringLiteral("Speichern"));
    boxes_.AnswerWhen([&ended] { return !ended.empty(); });
    Button("measure")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes_.boxes().empty(); }, kPatienceMilliseconds))
        << "no question was asked";
    EXPECT_EQ(boxes_.boxes().front().text, kRunningQuestion);
    EXPECT_TRUE(Closed(true));
    EXPECT_EQ(window_->Results().rows.size(), 6u);
    EXPECT_EQ(SavedCsv(), ExpectedCsv());
}

}  // namespace
