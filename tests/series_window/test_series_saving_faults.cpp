// Saving on full disks for real: a small tmpfs that the test mounts, as the
// folder chosen or as the temporary folder. A save that does not fit writes
// nothing, leaves an earlier set as it was, and says so, in German, naming
// the folder that lacked the room.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>

#include "ResultFiles.h"
#include "series_window_fixture.h"
#include "small_filesystem.h"

namespace {

QStringList AllEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::map<QString, QByteArray> Contents(const QStringList& paths) {
    std::map<QString, QByteArray> contents;
    for (const QString& path : paths) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        contents[path] = file.readAll();
    }
    return contents;
}

class SavingOnAFullDisk : public SeriesWindowFixture {
protected:
    void SetUp() override {
        if (!disk_.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
        Open(ShortSeries());
        MeasureToTheEnd();
    }

    // Saves and expects one refusal; gives its text.
    QString Refused(const QString& csv) {
        boxes_.ExpectBoxes();
        EXPECT_FALSE(window_->SaveTo(csv));
        EXPECT_EQ(boxes_.boxes().size(), 1u);
        EXPECT_FALSE(Status().startsWith(QStringLiteral("Gespeichert")));
        return boxes_.boxes().empty() ? QString() : boxes_.boxes().back().text;
    }

    SmallFilesystem disk_{1024};
};

// The first files fit, the pictures do not: nothing is left, not the CSV
// file nor a temporary file, and the box says that the folder lacks room.
TEST_F(SavingOnAFullDisk, WritesNothingWhereTheWholeSetDoesNotFit) {
    ASSERT_TRUE(disk_.FillUpTo(96 * 1024));
    const QStringList before = AllEntries(disk_.path());
    const QString csv = disk_.Path(QStringLiteral("reihe.csv"));
    const QString text = Refused(csv);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei „") + disk_.path()))
        << text.toStdString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("Auf dem Datenträger des Ordners ist nicht genug Platz: frei sind ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Es wurde keine Datei geschrieben.")))
        << text.toStdString();
    EXPECT_EQ(AllEntries(disk_.path()), before);
}

// An earlier complete set, overwritten with too little room for the new
// one beside it, stays byte for byte; the box names every file as kept.
TEST_F(SavingOnAFullDisk, KeepsTheEarlierSetWhenTheNewOneDoesNotFit) {
    const QString csv = disk_.Path(QStringLiteral("reihe.csv"));
    ASSERT_TRUE(window_->SaveTo(csv));
    const std::map<QString, QByteArray> earlier = Contents(ResultPaths(csv));
    ASSERT_TRUE(disk_.FillUpTo(48 * 1024));
    const QStringList before = AllEntries(disk_.path());

    SeriesSettings other = ShortSeries();
    other.seed = 815;
    other.steps = 6;
    Open(other);
    MeasureToTheEnd();
    const QString text = Refused(csv);
    EXPECT_TRUE(text.contains(QStringLiteral("nicht genug Platz"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Keine Datei wurde ersetzt; wie sie waren, blieben: reihe.csv, reihe.xlsx, "
        "reihe-vergleiche.png, reihe-vergleiche.svg, reihe-laufzeit.png, reihe-laufzeit.svg.")))
        << text.toStdString();
    EXPECT_TRUE(Contents(ResultPaths(csv)) == earlier) << "an earlier file was changed";
    EXPECT_EQ(AllEntries(disk_.path()), before);
}

// With the temporary folder full, the workbook cannot be made there: the box
// names that folder, not the one chosen, which stays empty, and the
// spreadsheet writer's own English lines stay off standard error.
TEST_F(SavingOnAFullDisk, BlamesAFullTemporaryFolder) {
    ASSERT_TRUE(disk_.FillUpTo(0));
    const QTemporaryDir chosen;
    const QByteArray earlier = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk_.path()));
    testing::internal::CaptureStderr();
    const QString text = Refused(chosen.filePath(QStringLiteral("reihe.csv")));
    const std::string standardError = testing::internal::GetCapturedStderr();
    qputenv("TMPDIR", earlier);
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Die Arbeitsmappe konnte im Ordner für temporäre Dateien „") + disk_.path() +
        QStringLiteral("“ nicht angelegt werden. Auf seinem Datenträger sind "
                       "noch 0 KiB frei. Es wurde keine Datei geschrieben.")))
        << text.toStdString();
    EXPECT_TRUE(AllEntries(chosen.path()).isEmpty());
    EXPECT_EQ(standardError.find("ERROR"), std::string::npos) << standardError;
}

}  // namespace
