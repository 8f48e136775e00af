#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ComparisonChart.h"
#include "ResultFiles.h"
#include "ResultsTable.h"
#include "TimeChart.h"
#include "series_window_fixture.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class SeriesSaving : public SeriesWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Open(ShortSeries());
        MeasureToTheEnd();
        ASSERT_EQ(window_->Results().rows.size(), 5u);
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    QByteArray ExpectedCsv() const {
        return QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(CsvText(window_->Results()));
    }

    QTemporaryDir folder_;
};

TEST_F(SeriesSaving, WritesTheTableAsCsvAndEachChartAsPng) {
    const QString csv = Path(QStringLiteral("reihe.csv"));
    ASSERT_TRUE(window_->SaveTo(csv));
    EXPECT_EQ(Contents(csv), ExpectedCsv());
    struct Picture {
        QString name;
        SeriesChartView* chart;
    };
    for (const Picture& picture :
         {Picture{QStringLiteral("reihe-vergleiche.png"), window_->Comparisons()},
          Picture{QStringLiteral("reihe-laufzeit.png"), window_->Times()}}) {
        const QImage image(Path(picture.name));
        ASSERT_FALSE(image.isNull()) << picture.name.toStdString();
        EXPECT_EQ(image.size(), picture.chart->size() * 2) << picture.name.toStdString();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    }
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Gespeichert: "))) << Status().toStdString();
}

TEST_F(SeriesSaving, NamesThePicturesAfterTheCsvFile) {
    EXPECT_EQ(ComparisonPicturePath(QStringLiteral("/a/b.CSV")), "/a/b-vergleiche.png");
    EXPECT_EQ(TimePicturePath(QStringLiteral("/a/b.csv")), "/a/b-laufzeit.png");
    EXPECT_EQ(TimePicturePath(QStringLiteral("/a/messung")), "/a/messung-laufzeit.png");
}

struct RefusalCase {
    const char* name;
    // Prepares the folder and gives the CSV path to save to.
    QString (*prepare)(const QString& folder);
    const char* refusedFile;
    const char* reason;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class SeriesSavingRefused : public SeriesSaving, public testing::WithParamInterface<RefusalCase> {};

// A refused write says which file and why, in German, and loses nothing:
// the table stays, and a second
// save elsewhere writes everything.
TEST_P(SeriesSavingRefused, ShowsWhyAndLosesNothing) {
    const RefusalCase& c = GetParam();
    const QString csv = c.prepare(folder_.path());
    boxes_.ExpectBoxes();
    EXPECT_FALSE(window_->SaveTo(csv));
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    const auto& box = boxes_.boxes()[0];
    EXPECT_EQ(box.title, "Messreihe: Suchen auf Vorhandensein");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    // The box names the file as the platform writes paths.
    const QString refused = QDir::toNativeSeparators(Path(QString::fromUtf8(c.refusedFile)));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Die Datei „") + refused +
                                    QStringLiteral("“ konnte nicht geschrieben werden. ")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.reason))) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(
        QStringLiteral("Die Messwerte bleiben erhalten; wählen Sie bitte einen anderen Ort.")));
    EXPECT_EQ(window_->Results().rows.size(), 5u);
    EXPECT_EQ(window_->Table()->rowCount(), 5);

    const QString elsewhere = Path(QStringLiteral("anders.csv"));
    EXPECT_TRUE(window_->SaveTo(elsewhere));
    EXPECT_EQ(Contents(elsewhere), ExpectedCsv());
    EXPECT_EQ(boxes_.boxes().size(), 1u);
}

QString MissingFolder(const QString& folder) { return folder + QStringLiteral("/fehlt/reihe.csv"); }

// The first picture's name is taken by a folder; the CSV file written before
// stays whole.
QString PictureNameTaken(const QString& folder) {
    QDir(folder).mkdir(QStringLiteral("reihe-vergleiche.png"));
    return folder + QStringLiteral("/reihe.csv");
}

// The CSV file's name is taken by a folder.
QString CsvNameTaken(const QString& folder) {
    QDir(folder).mkdir(QStringLiteral("reihe.csv"));
    return folder + QStringLiteral("/reihe.csv");
}

INSTANTIATE_TEST_SUITE_P(Refusals, SeriesSavingRefused,
                         testing::Values(RefusalCase{"missing_folder", MissingFolder,
                                                     "fehlt/reihe.csv", "gibt es nicht"},
                                         RefusalCase{"picture_name_taken", PictureNameTaken,
                                                     "reihe-vergleiche.png",
                                                     "Unter diesem Namen steht schon ein Ordner."},
                                         RefusalCase{"csv_name_taken", CsvNameTaken, "reihe.csv",
                                                     "Unter diesem Namen steht schon ein Ordner."}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
