#include "ResultFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>
#include <functional>

#include "ChartPicture.h"
#include "SeriesChartView.h"
#include "SeriesWorkbook.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Why a file could not be written, as far as its name and folder tell.
QString Reason(const QString& path) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("Unter diesem Namen steht schon ein Ordner.");
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists() || !folder.isDir()) {
        return QStringLiteral("Den Ordner „") + QDir::toNativeSeparators(folder.filePath()) +
               QStringLiteral("“ gibt es nicht.");
    }
    if (!folder.isWritable()) return QStringLiteral("Der Ordner ist schreibgeschützt.");
    return QStringLiteral("Der Datenträger hat die Datei nicht angenommen.");
}

QString Written(const QStringList& written) {
    if (written.isEmpty()) return {};
    QStringList names;
    for (const QString& path : written) names << QFileInfo(path).fileName();
    return QStringLiteral(" Geschrieben wurde schon: ") + names.join(QStringLiteral(", ")) +
           QLatin1Char('.');
}

QString Refusal(const QString& path, const QStringList& written) {
    return QStringLiteral("Die Datei „") + QDir::toNativeSeparators(path) +
           QStringLiteral("“ konnte nicht geschrieben werden. ") + Reason(path) + Written(written) +
           QStringLiteral(" Die Messwerte bleiben erhalten; wählen Sie bitte einen anderen Ort.");
}

bool WriteFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(contents);
    return file.commit();
}

QByteArray Png(const SeriesChartView& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ChartPicture(chart).save(&buffer, "PNG");
    return bytes;
}

QByteArray Csv(const SeriesTable& table) {
    const std::string text = kByteOrderMark + CsvText(table);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The workbook's bytes, made in a folder of its own since the writer takes a
// file name; null when it could not be made.
QByteArray Workbook(const SeriesTable& table, bool logarithmic) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("messreihe.xlsx"));
    if (!folder.isValid() || !WriteSeriesWorkbook(path.toStdString(), table, logarithmic))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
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

QString WithCsvEnding(const QString& chosen) {
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".csv") : chosen;
}

QStringList ExistingResults(const QString& csvPath) {
    QStringList existing = ResultPaths(csvPath);
    existing.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    return existing;
}

std::optional<QString> SaveResults(const QString& csvPath, const SeriesTable& table,
                                   const SeriesChartView& comparisons,
                                   const SeriesChartView& times) {
    const std::array<std::function<QByteArray()>, 1 + kEndings.size()> contents = {
        [&table] { return Csv(table); },
        [&table, &comparisons] { return Workbook(table, comparisons.Logarithmic()); },
        [&comparisons] { return Png(comparisons); },
        [&comparisons] { return ChartSvg(comparisons); },
        [&times] { return Png(times); },
        [&times] { return ChartSvg(times); },
    };
    const QStringList paths = ResultPaths(csvPath);
    QStringList written;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const QString& path = paths[static_cast<qsizetype>(i)];
        const QByteArray bytes = contents[i]();
        if (bytes.isNull() || !WriteFile(path, bytes)) return Refusal(path, written);
        written << path;
    }
    return std::nullopt;
}
