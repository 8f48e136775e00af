#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

#include "ChartPicture.h"
#include "ChartTexts.h"
#include "ComparisonChart.h"
#include "ResultFiles.h"
#include "ResultsTable.h"
#include "SeriesWorkbook.h"
#include "StatusTexts.h"
#include "TimeChart.h"
#include "file_dialog_answerer.h"
#include "series_window_fixture.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class SeriesSaving : public SeriesWindowFixture {
protected:
    virtual SeriesSettings Settings() const { return ShortSeries(); }

    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        Open(Settings());
        MeasureToTheEnd();
        ASSERT_EQ(window_->Results().rows.size(), 5u);
    }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    QByteArray ExpectedCsv() const {
        return QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(CsvText(window_->Results()));
    }

    QTemporaryDir folder_;
};

// How far two pictures of the same size differ: the share of the pixels, in
// both pictures reduced to a quarter of their width and height (which evens
// out the smoothing of edges), whose red, green or blue differs by more than
// an eighth of full scale. Most of a chart is white paper, so charts that
// show different things differ in a few percent of their pixels.
double Difference(const QImage& a, const QImage& b) {
    const QSize small = a.size() / 4;
    const QImage left = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage right = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (most > 255 / 8) ++differing;
        }
    }
    return static_cast<double>(differing) / (left.width() * left.height());
}

// The window's chart taken out of the window and shown on its own at the
// saved size, as the test's own picture of it.
QImage OnItsOwn(SeriesChartView* chart) {
    chart->setParent(nullptr);
    chart->setAttribute(Qt::WA_DontShowOnScreen);
    chart->setMinimumSize(kSavedChartSize);
    chart->resize(kSavedChartSize);
    chart->show();
    QApplication::processEvents();
    QImage picture = chart->grab().toImage();
    delete chart;
    return picture.scaled(kSavedChartSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Reduced(const QImage& picture) {
    return picture.scaled(kSavedChartSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage SvgPicture(const QString& path) {
    QSvgRenderer svg(path);
    EXPECT_TRUE(svg.isValid()) << path.toStdString();
    QImage picture(kSavedChartSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    svg.render(&painter);
    return picture;
}

// A saved picture and its chart differ only in how the text is smoothed; the
// two charts, or a chart and its top left quarter, differ in the lines,
// points and labels.
constexpr double kNearlyEqual = 0.015;
constexpr double kDifferent = 0.02;

TEST_F(SeriesSaving, WritesTheTableAsCsvAndEachChartWholeAsPngAndSvg) {
    const QString csv = Path(QStringLiteral("reihe.csv"));
    ASSERT_TRUE(window_->SaveTo(csv));
    EXPECT_EQ(Contents(csv), ExpectedCsv());
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), ResultPaths(csv).size());
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Gespeichert: "))) << Status().toStdString();

    const QImage comparisonPng(Path(QStringLiteral("reihe-vergleiche.png")));
    const QImage timePng(Path(QStringLiteral("reihe-laufzeit.png")));
    ASSERT_EQ(comparisonPng.size(), kSavedChartSize * kSavedChartDensity);
    ASSERT_EQ(timePng.size(), kSavedChartSize * kSavedChartDensity);
    const QImage comparisonSvg = SvgPicture(Path(QStringLiteral("reihe-vergleiche.svg")));
    const QImage timeSvg = SvgPicture(Path(QStringLiteral("reihe-laufzeit.svg")));
    const QImage comparisons = OnItsOwn(window_->Comparisons());
    const QImage times = OnItsOwn(window_->Times());

    struct Saved {
        const char* name;
        QImage picture;
        const QImage& own;
        const QImage& other;
    };
    for (const Saved& saved : {Saved{"comparison png", Reduced(comparisonPng), comparisons, times},
                               Saved{"time png", Reduced(timePng), times, comparisons},
                               Saved{"comparison svg", comparisonSvg, comparisons, times},
                               Saved{"time svg", timeSvg, times, comparisons}}) {
        const double own = Difference(saved.picture, saved.own);
        std::cout << saved.name << ": " << own << " from its chart, "
                  << Difference(saved.picture, saved.other) << " from the other\n";
        EXPECT_LT(own, kNearlyEqual) << saved.name;
        EXPECT_GT(Difference(saved.picture, saved.other), kDifferent) << saved.name;
        const QImage topLeft =
            saved.own.copy(0, 0, kSavedChartSize.width() / 2, kSavedChartSize.height() / 2);
        EXPECT_GT(Difference(saved.picture, Reduced(topLeft)), kDifferent) << saved.name;
    }
}

TEST_F(SeriesSaving, NamesTheFilesAfterTheCsvFile) {
    EXPECT_EQ(ComparisonPicturePath(QStringLiteral("/a/b.CSV")), "/a/b-vergleiche.png");
    EXPECT_EQ(TimePicturePath(QStringLiteral("/a/b.csv")), "/a/b-laufzeit.png");
    EXPECT_EQ(TimePicturePath(QStringLiteral("/a/messung")), "/a/messung-laufzeit.png");
    EXPECT_EQ(ResultPaths(QStringLiteral("/a/b.csv")),
              QStringList({"/a/b.csv", "/a/b.xlsx", "/a/b-vergleiche.png", "/a/b-vergleiche.svg",
                           "/a/b-laufzeit.png", "/a/b-laufzeit.svg"}));
}

// The workbook as a spreadsheet reads it, from its XML.
QJsonObject ReadWorkbook(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("python3"), {QStringLiteral(READ_WORKBOOK), path});
    EXPECT_TRUE(reader.waitForFinished(30'000)) << "the workbook reader did not end";
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// The decimals a cell's number format shows: "0.00" shows 2; -1 for a
// format that fixes none.
int Decimals(const QJsonValue& cell) {
    const QString format = cell[QStringLiteral("format")].toString();
    static const QRegularExpression fixed(QStringLiteral("^0(\\.(0+))?$"));
    const QRegularExpressionMatch match = fixed.match(format);
    return match.hasMatch() ? static_cast<int>(match.captured(2).size()) : -1;
}

// The workbook holds the table's headers and numbers with the CSV file's
// decimals, the timing rows below it, and its two scatter charts a series
// for each measured search's case, holding the table's numbers.
void ExpectWorkbookOfTheTable(const QString& xlsx, const SeriesTable& table,
                              qsizetype seriesPerChart) {
    const QJsonObject book = ReadWorkbook(xlsx);
    const std::vector<SeriesColumn> columns = SeriesColumns(table);
    const QJsonArray rows = book[QStringLiteral("rows")].toArray();
    ASSERT_GE(rows.size(), static_cast<qsizetype>(table.rows.size() + 1));
    const QJsonArray headers = rows[0].toArray();
    ASSERT_EQ(headers.size(), static_cast<qsizetype>(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        EXPECT_EQ(headers[static_cast<qsizetype>(c)][QStringLiteral("text")].toString(),
                  QString::fromStdString(columns[c].header));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const QJsonArray cells = rows[static_cast<qsizetype>(r + 1)].toArray();
        ASSERT_EQ(cells.size(), static_cast<qsizetype>(columns.size())) << "row " << r;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QJsonValue number = cells[static_cast<qsizetype>(c)][QStringLiteral("number")];
            ASSERT_TRUE(number.isDouble()) << "row " << r << ", column " << c << " is no number";
            EXPECT_DOUBLE_EQ(number.toDouble(), columns[c].value(table.rows[r]))
                << "row " << r << ", column " << c;
            EXPECT_EQ(Decimals(cells[static_cast<qsizetype>(c)]), columns[c].decimals)
                << "row " << r << ", column " << c << " is shown with other decimals than the CSV";
        }
    }
    // Below the table, after a blank row: the clock's cost and the time per
    // comparison, with the window's decimals.
    const auto timing = static_cast<qsizetype>(table.rows.size() + 2);
    ASSERT_GE(rows.size(), timing + 2);
    const std::optional<double> slope = NanosecondsPerComparison(table);
    ASSERT_TRUE(slope.has_value());
    const std::array<double, 2> timings = {
        static_cast<double>(table.clockOverheadNanoseconds) / 1000, *slope};
    for (qsizetype i = 0; i < 2; ++i) {
        const QJsonValue cell = rows[timing + i].toArray()[1];
        EXPECT_DOUBLE_EQ(cell[QStringLiteral("number")].toDouble(),
                         timings[static_cast<std::size_t>(i)])
            << "timing row " << i;
        EXPECT_EQ(Decimals(cell), kTimingDecimals) << "timing row " << i;
    }
    // Beside the clock's cost its resolution, named as in the window.
    const QJsonArray costRow = rows[timing].toArray();
    ASSERT_GE(costRow.size(), 4);
    EXPECT_EQ(costRow[0][QStringLiteral("text")].toString(),
              QStringLiteral("Messaufwand je Messung in µs, abgezogen"));
    EXPECT_EQ(costRow[2][QStringLiteral("text")].toString(),
              QStringLiteral("Auflösung der Uhr in µs"));
    EXPECT_DOUBLE_EQ(costRow[3][QStringLiteral("number")].toDouble(),
                     static_cast<double>(table.clockResolutionNanoseconds) / 1000);
    EXPECT_EQ(Decimals(costRow[3]), kTimingDecimals);
    const QJsonArray charts = book[QStringLiteral("charts")].toArray();
    ASSERT_EQ(charts.size(), 2);
    const std::array<Figure, 2> figures = {Figure::Mean, Figure::Time};
    for (qsizetype k = 0; k < charts.size(); ++k) {
        const QJsonValue chart = charts[k];
        EXPECT_TRUE(chart[QStringLiteral("scatter")].toBool());
        EXPECT_EQ(chart[QStringLiteral("series")].toInt(), seriesPerChart);
        EXPECT_EQ(chart[QStringLiteral("logBases")].toArray(), QJsonArray({10, 10}));
        // The numbers a chart keeps for itself are the table's.
        const QJsonArray values = chart[QStringLiteral("values")].toArray();
        qsizetype s = 0;
        for (const SeriesColumn& column : columns) {
            if (column.figure != figures[static_cast<std::size_t>(k)]) continue;
            ASSERT_LT(s, values.size());
            const QJsonArray x = values[s][QStringLiteral("x")].toArray();
            const QJsonArray y = values[s][QStringLiteral("y")].toArray();
            // Named as the window's legend names the line.
            EXPECT_EQ(values[s][QStringLiteral("name")].toString().toStdString(),
                      MeasuredName(table, column.algorithm, *column.searchCase));
            ++s;
            ASSERT_EQ(x.size(), static_cast<qsizetype>(table.rows.size()));
            ASSERT_EQ(y.size(), static_cast<qsizetype>(table.rows.size()));
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                EXPECT_DOUBLE_EQ(x[static_cast<qsizetype>(r)].toDouble(),
                                 static_cast<double>(table.rows[r].dimension));
                EXPECT_DOUBLE_EQ(y[static_cast<qsizetype>(r)].toDouble(),
                                 column.value(table.rows[r]))
                    << column.header << ", row " << r;
            }
        }
        EXPECT_EQ(s, values.size());
    }
    std::cout << "workbook read back: " << rows.size() << " rows, " << headers.size()
              << " columns of numbers under their headers, " << charts.size()
              << " scatter charts\n";
}

TEST_F(SeriesSaving, WritesAWorkbookWithTheTablesNumbersAndScatterCharts) {
    ASSERT_TRUE(window_->SaveTo(Path(QStringLiteral("reihe.csv"))));
    ExpectWorkbookOfTheTable(Path(QStringLiteral("reihe.xlsx")), window_->Results(), 3);
    // The window names the resolution as the workbook does.
    EXPECT_TRUE(window_->findChild<QLabel*>(QStringLiteral("timing"))
                    ->text()
                    .contains(QStringLiteral("; Auflösung der Uhr: ")));
}

// Where the test is run in a desktop's locale, the C library really writes
// that locale's decimal separator, so that the workbook tests mean what they
// say: the locale is installed and in use.
TEST_F(SeriesSaving, TheDesktopsLocaleIsInUse) {
    const QByteArray separator = qgetenv("SUCHEN_DECIMAL_SEPARATOR");
    if (separator.isEmpty()) GTEST_SKIP() << "run in the locale the environment gives";
    char written[16];
    std::snprintf(written, sizeof written, "%.1f", 3.5);
    EXPECT_EQ(QByteArray(written), QByteArray("3") + separator + QByteArray("5"))
        << "the locale " << qgetenv("LC_ALL").toStdString()
        << " is not installed (scripts/setup.sh makes it)";
}

// A linear series' workbook charts have linear axes.
TEST_F(SeriesSaving, ALinearSeriesWorkbookHasLinearAxes) {
    const QString path = Path(QStringLiteral("linear.xlsx"));
    ASSERT_TRUE(WriteSeriesWorkbook(path.toStdString(), window_->Results(), false));
    const QJsonArray charts = ReadWorkbook(path)[QStringLiteral("charts")].toArray();
    ASSERT_EQ(charts.size(), 2);
    for (const QJsonValue chart : charts)
        EXPECT_TRUE(chart[QStringLiteral("logBases")].toArray().isEmpty());
}

TEST_F(SeriesSaving, ANameWithoutEndingGetsCsv) {
    ASSERT_TRUE(window_->SaveChosen(Path(QStringLiteral("reihe"))));
    EXPECT_EQ(Contents(Path(QStringLiteral("reihe.csv"))), ExpectedCsv());
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("reihe-laufzeit.svg"))));
    EXPECT_EQ(WithCsvEnding(QStringLiteral("/a/b.txt")), "/a/b.txt");
    EXPECT_EQ(WithCsvEnding(QStringLiteral("/a.b/c")), "/a.b/c.csv");
}

// The file dialog asks about the CSV file; the pictures beside it are asked
// about by the window, and "Nein" keeps every file as it was.
TEST_F(SeriesSaving, AsksBeforeReplacingThePicturesBesideTheCsvFile) {
    const QString old = Path(QStringLiteral("reihe-laufzeit.svg"));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("alt");
    file.close();
    boxes_.ExpectBoxes();
    EXPECT_FALSE(window_->SaveChosen(Path(QStringLiteral("reihe.csv"))));
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].icon, QMessageBox::Question);
    EXPECT_EQ(boxes_.boxes()[0].text, "Diese Datei gibt es schon: reihe-laufzeit.svg. Ersetzen?");
    EXPECT_EQ(Contents(old), "alt");
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("reihe.csv"))));
}

// Two files or more are named in the plural, a folder of one of the names
// not at all: it is no file to replace.
TEST_F(SeriesSaving, NamesSeveralFilesThatExistInThePlural) {
    for (const char* name : {"reihe.xlsx", "reihe-vergleiche.svg"}) {
        QFile file(Path(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(folder_.path()).mkdir(QStringLiteral("reihe-laufzeit.png"));
    boxes_.ExpectBoxes();
    EXPECT_FALSE(window_->SaveChosen(Path(QStringLiteral("reihe.csv"))));
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].text,
              "Diese Dateien gibt es schon: reihe.xlsx, reihe-vergleiche.svg. Ersetzen?");
}

struct RefusalCase {
    const char* name;
    // Prepares the folder and gives the CSV path to save to.
    QString (*prepare)(const QString& folder);
    const char* refusedFile;
    const char* reason;
    // What the message says of the files there before.
    const char* outcome;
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
    EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.outcome))) << box.text.toStdString();
    // Nothing was written, not even a temporary file.
    EXPECT_EQ(
        QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QDir(folder_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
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

// The first picture's name is taken by a folder: not even the CSV file is
// written.
QString PictureNameTaken(const QString& folder) {
    QDir(folder).mkdir(QStringLiteral("reihe-vergleiche.png"));
    return folder + QStringLiteral("/reihe.csv");
}

// The CSV file's name is taken by a folder.
QString CsvNameTaken(const QString& folder) {
    QDir(folder).mkdir(QStringLiteral("reihe.csv"));
    return folder + QStringLiteral("/reihe.csv");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SeriesSavingRefused,
    testing::Values(RefusalCase{"missing_folder", MissingFolder, "fehlt/reihe.csv", "gibt es nicht",
                                "Es wurde keine Datei geschrieben."},
                    RefusalCase{"picture_name_taken", PictureNameTaken, "reihe-vergleiche.png",
                                "Unter diesem Namen steht schon ein Ordner.",
                                "Es wurde keine Datei geschrieben."},
                    RefusalCase{"csv_name_taken", CsvNameTaken, "reihe.csv",
                                "Unter diesem Namen steht schon ein Ordner.",
                                "Es wurde keine Datei geschrieben."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A name of 245 characters fits the CSV file but makes the pictures' names
// longer than a file system allows: nothing is written, the box says so in a
// box of reasonable width, the long name wrapped in it.
TEST_F(SeriesSaving, RefusesANameTooLongForThePicturesInAWrappedBox) {
    const QString stem(245, u'x');
    const QString csv = Path(stem + QStringLiteral(".csv"));
    boxes_.ExpectBoxes();
    EXPECT_FALSE(window_->SaveTo(csv));
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    const auto& box = boxes_.boxes()[0];
    const QString text = QString(box.text).remove(QChar(0x200B));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei „") +
                                QDir::toNativeSeparators(Path(stem + "-vergleiche.png")) +
                                QStringLiteral("“ konnte nicht geschrieben werden. Der Name ist "
                                               "länger, als das Dateisystem des Ordners erlaubt. "
                                               "Es wurde keine Datei geschrieben.")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("wählen Sie bitte einen kürzeren Namen.")));
    EXPECT_TRUE(QDir(folder_.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_LE(box.frame.width(), 700) << "the box is as wide as the unbroken name";
    EXPECT_TRUE(box.available.contains(box.frame));
}

// A temporary folder that does not exist is named as the cause, the folder
// chosen stays empty.
TEST_F(SeriesSaving, BlamesAMissingTemporaryFolder) {
    const QString missing = Path(QStringLiteral("kein-ordner"));
    // The variable that names the folder: TMPDIR on Linux, TMP on Windows.
    const std::vector<const char*> names{"TMPDIR", "TMP"};
    std::vector<QByteArray> earlier;
    for (const char* name : names) {
        earlier.push_back(qgetenv(name));
        qputenv(name, QFile::encodeName(missing));
    }
    boxes_.ExpectBoxes();
    const QTemporaryDir chosen(Path(QStringLiteral("gewählt-XXXXXX")));
    const bool saved = window_->SaveTo(chosen.filePath(QStringLiteral("reihe.csv")));
    for (size_t i = 0; i < names.size(); ++i) qputenv(names[i], earlier[i]);
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_TRUE(boxes_.boxes()[0].text.startsWith(
        QStringLiteral("Die Arbeitsmappe konnte im Ordner für temporäre Dateien „") +
        QDir::toNativeSeparators(missing) +
        QStringLiteral("“ nicht angelegt werden. Diesen Ordner gibt es nicht. Es wurde keine "
                       "Datei geschrieben.")))
        << boxes_.boxes()[0].text.toStdString();
    EXPECT_TRUE(
        QDir(chosen.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace

namespace {

// LibreOffice's Calc, run headless with a profile of its own, shows the
// workbook as a German desktop shows it: its CSV export of the cells as
// shown on a German desktop is the program's own CSV text,
// every number with its decimals, and the clock's cost and the time per
// comparison with the window's. Skipped where LibreOffice is not installed.
void ExpectLibreOfficeShowsTheCsv(const QString& office, const QString& xlsx,
                                  const SeriesTable& table) {
    const QTemporaryDir profile;
    const QTemporaryDir shown;
    QProcess calc;
    // Calc shows numbers as the desktop's locale writes them.
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    calc.setProcessEnvironment(german);
    calc.start(
        office,
        {QStringLiteral("--headless"), QStringLiteral("--norestore"),
         QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
         QStringLiteral("--convert-to"),
         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1031,false,false,true"),
         QStringLiteral("--outdir"), shown.path(), xlsx});
    ASSERT_TRUE(calc.waitForFinished(120'000)) << "LibreOffice did not end";
    ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(
            Contents(QDir(shown.path()).filePath(QFileInfo(xlsx).baseName() + ".csv")))
            .split(QLatin1Char('\n'));
    const QStringList expected = QString::fromStdString(CsvText(table)).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), static_cast<qsizetype>(table.rows.size() + 4));
    for (std::size_t r = 0; r <= table.rows.size(); ++r) {
        const auto i = static_cast<qsizetype>(r);
        // Calc ends every line with as many fields as the widest row has.
        EXPECT_TRUE(lines[i].startsWith(expected[i]))
            << "row " << r << ": " << lines[i].toStdString();
    }
    const auto timing = static_cast<qsizetype>(table.rows.size() + 2);
    const std::string overhead =
        GermanNumber(static_cast<double>(table.clockOverheadNanoseconds) / 1000, kTimingDecimals);
    EXPECT_TRUE(lines[timing].contains(QStringLiteral(";") + QString::fromStdString(overhead)))
        << lines[timing].toStdString();
    const std::string resolution =
        GermanNumber(static_cast<double>(table.clockResolutionNanoseconds) / 1000, kTimingDecimals);
    EXPECT_TRUE(lines[timing].contains(QStringLiteral(";Auflösung der Uhr in µs;") +
                                       QString::fromStdString(resolution)))
        << lines[timing].toStdString();
    const std::string slope = GermanNumber(*NanosecondsPerComparison(table), kTimingDecimals);
    EXPECT_TRUE(lines[timing + 1].contains(QStringLiteral(";") + QString::fromStdString(slope)))
        << lines[timing + 1].toStdString();
}

TEST_F(SeriesSaving, LibreOfficeShowsTheWorkbookAsTheCsvFile) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_TRUE(window_->SaveTo(Path(QStringLiteral("reihe.csv"))));
    ExpectLibreOfficeShowsTheCsv(office, Path(QStringLiteral("reihe.xlsx")), window_->Results());
}

// A series of both searches, the binary one on its ascending fill.
class SeriesSavingBoth : public SeriesSaving {
protected:
    SeriesSettings Settings() const override {
        SeriesSettings settings = ShortSeries();
        settings.algorithms = AlgorithmChoice::Both;
        return settings;
    }
};

// Both searches' columns, each header naming its search, and in each chart
// a series for each search's case, the binary search's named after it.
TEST_F(SeriesSavingBoth, WritesAWorkbookOfBothSearches) {
    ASSERT_TRUE(window_->SaveTo(Path(QStringLiteral("beide.csv"))));
    const SeriesTable& table = window_->Results();
    ASSERT_EQ(SeriesColumns(table).size(), 27u);
    ExpectWorkbookOfTheTable(Path(QStringLiteral("beide.xlsx")), table, 6);
}

TEST_F(SeriesSavingBoth, LibreOfficeShowsTheWorkbookOfBothSearchesAsTheCsvFile) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_TRUE(window_->SaveTo(Path(QStringLiteral("beide.csv"))));
    ExpectLibreOfficeShowsTheCsv(office, Path(QStringLiteral("beide.xlsx")), window_->Results());
}

}  // namespace

namespace {

// The file dialog opens in the user's documents the first time, never in
// the folder the program runs in (for a program started from a menu, its
// own), and then where the last save went.
TEST_F(SeriesSaving, TheFileDialogOpensInTheDocumentsThenWhereTheLastSaveWent) {
    const QTemporaryDir home;
    const QString earlierHome = QDir::homePath();
    const QString earlierFolder = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    QDir(home.path()).mkdir(QStringLiteral("Documents"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QFileInfo(documents).isDir()) << documents.toStdString();
    QDir::setCurrent(folder_.path());
    Open(ShortSeries());
    MeasureToTheEnd();

    const QTemporaryDir chosen;
    FileDialogAnswerer dialogs(chosen.filePath(QStringLiteral("reihe.csv")));
    window_->findChild<QPushButton*>(QStringLiteral("save"))->click();
    dialogs.Choose({});
    window_->findChild<QPushButton*>(QStringLiteral("save"))->click();
    QDir::setCurrent(earlierFolder);
    qputenv("HOME", QFile::encodeName(earlierHome));
    ASSERT_EQ(dialogs.openedIn().size(), 2);
    EXPECT_EQ(dialogs.openedIn()[0], documents);
    EXPECT_NE(dialogs.openedIn()[0], folder_.path());
    EXPECT_TRUE(QFile::exists(chosen.filePath(QStringLiteral("reihe.csv"))));
    EXPECT_EQ(dialogs.openedIn()[1], QDir(chosen.path()).absolutePath());
}

}  // namespace

namespace {

// Each saved SVG is titled as its chart is, the title a slide program or a
// screen reader shows for the picture.
TEST_F(SeriesSaving, EachSvgIsTitledAsItsChart) {
    const QString csv = Path(QStringLiteral("reihe.csv"));
    ASSERT_TRUE(window_->SaveTo(csv));
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    struct Picture {
        const char* file;
        SeriesChartView* chart;
    };
    for (const Picture& picture : {Picture{"reihe-vergleiche.svg", window_->Comparisons()},
                                   Picture{"reihe-laufzeit.svg", window_->Times()}}) {
        const QString svg = QString::fromUtf8(Contents(Path(QString::fromUtf8(picture.file))));
        const QRegularExpressionMatch match = title.match(svg);
        ASSERT_TRUE(match.hasMatch()) << picture.file << " has no title";
        ASSERT_FALSE(picture.chart->chart()->title().isEmpty());
        EXPECT_EQ(match.captured(1), picture.chart->chart()->title()) << picture.file;
    }
}

}  // namespace
