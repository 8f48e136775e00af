#include "ResultFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

QString PicturePath(const QString& csvPath, const QString& what) {
    QString stem = csvPath;
    if (stem.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) stem.chop(4);
    return stem + QLatin1Char('-') + what + QStringLiteral(".png");
}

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

QString Refusal(const QString& path) {
    return QStringLiteral("Die Datei „") + QDir::toNativeSeparators(path) +
           QStringLiteral("“ konnte nicht geschrieben werden. ") + Reason(path) +
           QStringLiteral(" Die Messwerte bleiben erhalten; wählen Sie bitte einen anderen Ort.");
}

bool WriteCsv(const QString& path, const SeriesTable& table) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = kByteOrderMark + CsvText(table);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

bool WritePicture(const QString& path, const QImage& picture) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return picture.save(&file, "PNG") && file.commit();
}

}  // namespace

QString ComparisonPicturePath(const QString& csvPath) {
    return PicturePath(csvPath, QStringLiteral("vergleiche"));
}

QString TimePicturePath(const QString& csvPath) {
    return PicturePath(csvPath, QStringLiteral("laufzeit"));
}

std::optional<QString> SaveResults(const QString& csvPath, const SeriesTable& table,
                                   const QImage& comparisons, const QImage& times) {
    if (!WriteCsv(csvPath, table)) return Refusal(csvPath);
    const QString comparisonPath = ComparisonPicturePath(csvPath);
    if (!WritePicture(comparisonPath, comparisons)) return Refusal(comparisonPath);
    const QString timePath = TimePicturePath(csvPath);
    if (!WritePicture(timePath, times)) return Refusal(timePath);
    return std::nullopt;
}
