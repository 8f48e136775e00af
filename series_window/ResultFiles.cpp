#include "ResultFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ChartPicture.h"
#include "FileSystem.h"
#include "PendingFile.h"
#include "QuietStandardError.h"
#include "SaveRefusals.h"
#include "SeriesChartView.h"
#include "SeriesWorkbook.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// A file's contents, or the reason why they could not be made.
struct Contents {
    QByteArray bytes;
    std::optional<QString> refusal;
};

Contents Picture(const QString& path, const QStringList& existing, QByteArray bytes) {
    if (bytes.isEmpty()) return {{}, PictureRefusal(path, existing)};
    return {bytes, std::nullopt};
}

QByteArray Png(const SeriesChartView& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!ChartPicture(chart).save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray Csv(const SeriesTable& table) {
    const std::string text = kByteOrderMark + CsvText(table);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The workbook's bytes, made in a folder of its own in the temporary folder,
// where the writer also keeps the parts it packs, since it takes a file
// name. What it reports of a failure, in English, stays off the terminal:
// the refusal says it.
Contents Workbook(const SeriesTable& table, bool logarithmic, const QStringList& existing) {
    const QString temporary = TemporaryFolder();
    const QTemporaryDir folder(temporary + QStringLiteral("/messreihe-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("messreihe.xlsx"));
    const auto written = [&] {
        const QuietStandardError quiet;
        return WriteSeriesWorkbook(path.toStdString(), table, logarithmic,
                                   QFile::encodeName(folder.path()).toStdString());
    };
    QFile file(path);
    if (!folder.isValid() || !written() || !file.open(QIODevice::ReadOnly))
        return {{}, WorkbookRefusal(temporary, existing)};
    return {file.readAll(), std::nullopt};
}

qint64 TotalSize(const std::vector<QByteArray>& contents) {
    qint64 total = 0;
    for (const QByteArray& bytes : contents) total += bytes.size();
    return total;
}

// The files beside the CSV file, in the order they are written.
const std::array<QString, 5> kEndings = {
    QStringLiteral(".xlsx"), QStringLiteral("-vergleiche.png"), QStringLiteral("-vergleiche.svg"),
    QStringLiteral("-laufzeit.png"), QStringLiteral("-laufzeit.svg")};

}  // namespace

QString BesideCsv(const QString& csvPath, const QString& ending) {
    QString stem = csvPath;
    if (stem.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) stem.chop(4);
    return stem + ending;
}

QString ComparisonPicturePath(const QString& csvPath) { return BesideCsv(csvPath, kEndings[1]); }

QString TimePicturePath(const QString& csvPath) { return BesideCsv(csvPath, kEndings[3]); }

QStringList ResultPaths(const QString& csvPath) {
    QStringList paths = {csvPath};
    for (const QString& ending : kEndings) paths << BesideCsv(csvPath, ending);
    return paths;
}

QString FirstSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString WithCsvEnding(const QString& chosen) {
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".csv") : chosen;
}

QStringList ExistingResults(const QString& csvPath) {
    QStringList existing = ResultPaths(csvPath);
    existing.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    return existing;
}

std::optional<QString> SaveResults(const QString& csvPath, const SeriesTable& table,
                                   const SeriesChartView& comparisons,
                                   const SeriesChartView& times) {
    const QStringList paths = ResultPaths(csvPath);
    const QStringList existing = ExistingResults(csvPath);
    for (const QString& path : paths) {
        if (auto refusal = ObstacleRefusal(path, existing)) return refusal;
    }
    const std::array<std::function<Contents()>, 1 + kEndings.size()> made = {
        [&table] {
            return Contents{Csv(table), std::nullopt};
        },
        [&] { return Workbook(table, comparisons.Logarithmic(), existing); },
        [&] { return Picture(paths[2], existing, Png(comparisons)); },
        [&] { return Picture(paths[3], existing, ChartSvg(comparisons)); },
        [&] { return Picture(paths[4], existing, Png(times)); },
        [&] { return Picture(paths[5], existing, ChartSvg(times)); },
    };
    std::vector<QByteArray> contents;
    for (const auto& make : made) {
        Contents file = make();
        if (file.refusal) return file.refusal;
        contents.push_back(std::move(file.bytes));
    }
    // Every new file is written whole before the first replaces its old one.
    std::vector<std::unique_ptr<PendingFile>> pending;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        auto file = std::make_unique<PendingFile>(paths[static_cast<qsizetype>(i)]);
        if (!file->Write(contents[i])) {
            const QFileDevice::FileError error = file->error();
            file.reset();
            pending.clear();
            return WriteRefusal(paths[static_cast<qsizetype>(i)], error, TotalSize(contents),
                                existing);
        }
        pending.push_back(std::move(file));
    }
    QStringList replaced;
    for (const auto& file : pending) {
        if (!file->Commit()) return CommitRefusal(file->path(), replaced, paths, existing);
        replaced << file->path();
    }
    return std::nullopt;
}
