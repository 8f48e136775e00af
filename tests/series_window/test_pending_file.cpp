// A file's new contents wait beside it until committed: the old file stays
// as it was until then, a refused commit leaves it so, and nothing of the
// pending file is left behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "PendingFile.h"
#include "SaveRefusals.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class PendingFileTest : public testing::Test {
protected:
    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir folder_;
};

TEST_F(PendingFileTest, ReplacesTheOldFileOnlyWhenCommitted) {
    Write(Path("reihe.csv"), "alt");
    {
        PendingFile file(Path("reihe.csv"));
        ASSERT_TRUE(file.Write("neu"));
        EXPECT_EQ(Contents(Path("reihe.csv")), "alt");
        EXPECT_EQ(Entries(folder_.path()).size(), 2) << "no temporary file beside it";
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(Contents(Path("reihe.csv")), "neu");
    EXPECT_EQ(Entries(folder_.path()), QStringList({QStringLiteral("reihe.csv")}));
}

TEST_F(PendingFileTest, LeavesNothingWhenNeverCommitted) {
    Write(Path("reihe.csv"), "alt");
    {
        PendingFile file(Path("reihe.csv"));
        ASSERT_TRUE(file.Write("neu"));
    }
    EXPECT_EQ(Contents(Path("reihe.csv")), "alt");
    EXPECT_EQ(Entries(folder_.path()), QStringList({QStringLiteral("reihe.csv")}));
}

// A folder that took the name after the contents were written: the commit
// is refused, the folder stays, the pending file goes.
TEST_F(PendingFileTest, ARefusedCommitLeavesTheNameAsItWas) {
    {
        PendingFile file(Path("reihe.svg"));
        ASSERT_TRUE(file.Write("<svg/>"));
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("reihe.svg")));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.error(), QFileDevice::RenameError);
    }
    EXPECT_TRUE(QFileInfo(Path("reihe.svg")).isDir());
    EXPECT_EQ(Entries(folder_.path()), QStringList({QStringLiteral("reihe.svg")}));
}

// Where a commit was refused after others went through, the message says
// which files were replaced, which stayed as they were and which were not
// written at all.
TEST_F(PendingFileTest, ACommitRefusalNamesWhatWasReplacedAndWhatStayed) {
    const QStringList all = {Path("a.csv"), Path("a.xlsx"), Path("a-v.png"), Path("a-v.svg")};
    const QString text = CommitRefusal(all[2], {all[0], all[1]}, all, {all[0], all[2]});
    EXPECT_EQ(text, QStringLiteral("Die Datei „") + QDir::toNativeSeparators(all[2]) +
                        QStringLiteral("“ konnte nicht an ihren Platz gesetzt werden. Ersetzt "
                                       "wurden schon: a.csv, a.xlsx. Wie sie war, blieb: a-v.png. "
                                       "Nicht geschrieben wurde: a-v.svg. Die Messwerte bleiben "
                                       "erhalten; wählen Sie bitte einen anderen Ort."));
}

// The files that stayed as they were, one or more, at a sentence's start
// and after "Keine Datei wurde ersetzt;".
TEST_F(PendingFileTest, TheFilesThatStayedAreNamedInNumberAndCase) {
    const QStringList all = {Path("a.csv"), Path("a-v.png"), Path("a-v.svg")};
    const struct {
        QString text;
        QString stayed;
    } cases[] = {
        {CommitRefusal(all[2], {}, {all[0], all[1]}, {all[0], all[1]}),
         QStringLiteral(" Wie sie waren, blieben: a.csv, a-v.png. ")},
        {CommitRefusal(all[2], {all[1]}, all, {all[0], all[1]}),
         QStringLiteral(" Wie sie war, blieb: a.csv. ")},
        {PictureRefusal(all[1], {all[0]}),
         QStringLiteral(" Keine Datei wurde ersetzt; wie sie war, blieb: a.csv. ")},
        {PictureRefusal(all[1], {all[0], all[1]}),
         QStringLiteral(" Keine Datei wurde ersetzt; wie sie waren, blieben: a.csv, a-v.png. ")},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.text.contains(c.stayed)) << c.text.toStdString();
}

}  // namespace
