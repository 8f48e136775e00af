#include "SaveRefusals.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <algorithm>

#include "FileSystem.h"

namespace {

// A box wraps its text where a line may break; a longer run of letters than
// this gets a place to break, an invisible zero-width space.
constexpr qsizetype kLongestRun = 32;
constexpr QChar kBreak(0x200B);
// What the new files take beyond their bytes: each file's last block.
constexpr qint64 kBlockAllowance = 6 * 4096;

const QString kKept = QStringLiteral("Die Messwerte bleiben erhalten; ");
const QString kElsewhere = QStringLiteral("wählen Sie bitte einen anderen Ort.");

bool MayBreakAfter(QChar c) {
    return c.isSpace() || c == u'/' || c == u'\\' || c == u'-' || c == kBreak;
}

QString Breakable(const QString& text) {
    QString out;
    qsizetype run = 0;
    for (const QChar c : text) {
        if (run >= kLongestRun && !c.isLowSurrogate()) {
            out += kBreak;
            run = 0;
        }
        out += c;
        run = MayBreakAfter(c) ? 0 : run + 1;
    }
    return out;
}

QString Named(const QString& path) {
    return QStringLiteral("„") + Breakable(QDir::toNativeSeparators(path)) + QStringLiteral("“");
}

QString Folder(const QString& path) { return QFileInfo(path).absolutePath(); }

QString Names(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) names << Breakable(QFileInfo(path).fileName());
    return names.join(QStringLiteral(", "));
}

// "…: a." for one file, "…: a, b." for more.
QString Listed(const QString& one, const QString& more, const QStringList& paths) {
    return (paths.size() == 1 ? one : more) + QStringLiteral(": ") + Names(paths) +
           QLatin1Char('.');
}

// "wie sie war, blieb: a." for one file, "wie sie waren, blieben: a, b." for
// more.
QString StayedAsTheyWere(const QStringList& paths) {
    return Listed(QStringLiteral("wie sie war, blieb"), QStringLiteral("wie sie waren, blieben"),
                  paths);
}

QString SentenceStart(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// What stayed of the files there before, when nothing was replaced.
QString NothingReplaced(const QStringList& existing) {
    if (existing.isEmpty()) return QStringLiteral("Es wurde keine Datei geschrieben.");
    return QStringLiteral("Keine Datei wurde ersetzt; ") + StayedAsTheyWere(existing);
}

QString Refused(const QString& path) {
    return QStringLiteral("Die Datei ") + Named(path) +
           QStringLiteral(" konnte nicht geschrieben werden. ");
}

QString KiB(qint64 bytes) {
    return QLocale(QLocale::German).toString((std::max<qint64>(bytes, 0) + 1023) / 1024) +
           QStringLiteral(" KiB");
}

qint64 FreeBytes(const QString& folder) { return QStorageInfo(folder).bytesAvailable(); }

}  // namespace

std::optional<QString> ObstacleRefusal(const QString& path, const QStringList& existing) {
    const QFileInfo folder(Folder(path));
    QString reason;
    QString advice = kElsewhere;
    if (!folder.exists() || !folder.isDir()) {
        reason = QStringLiteral("Den Ordner ") + Named(folder.filePath()) +
                 QStringLiteral(" gibt es nicht.");
    } else if (!folder.isWritable()) {
        reason = QStringLiteral("Der Ordner ") + Named(folder.filePath()) +
                 QStringLiteral(" ist schreibgeschützt.");
    } else if (QFileInfo(path).isDir()) {
        reason = QStringLiteral("Unter diesem Namen steht schon ein Ordner.");
    } else if (!NameFitsFolder(folder.filePath(), QFileInfo(path).fileName())) {
        reason = QStringLiteral("Der Name ist länger, als das Dateisystem des Ordners erlaubt.");
        advice = QStringLiteral("wählen Sie bitte einen kürzeren Namen.");
    } else {
        return std::nullopt;
    }
    return Refused(path) + reason + u' ' + NothingReplaced(existing) + u' ' + kKept + advice;
}

QString WriteRefusal(const QString& path, QFileDevice::FileError error, qint64 neededBytes,
                     const QStringList& existing) {
    const qint64 free = FreeBytes(Folder(path));
    const qint64 needed = neededBytes + kBlockAllowance;
    QString reason;
    if (free >= 0 && free < needed) {
        reason =
            QStringLiteral("Auf dem Datenträger des Ordners ist nicht genug Platz: frei sind ") +
            KiB(free) + QStringLiteral(", die neuen Dateien brauchen gut ") + KiB(needed) +
            (existing.isEmpty() ? QStringLiteral(".")
                                : QStringLiteral(", und die alten bleiben, bis die neuen ganz "
                                                 "geschrieben sind."));
    } else if (error == QFileDevice::ResourceError) {
        reason = QStringLiteral("Der Datenträger ist voll.");
    } else {
        reason = QStringLiteral("Der Datenträger hat die Datei nicht angenommen.");
    }
    return Refused(path) + reason + u' ' + NothingReplaced(existing) + u' ' + kKept + kElsewhere;
}

QString WorkbookRefusal(const QString& temporaryFolder, const QStringList& existing) {
    const QFileInfo folder(temporaryFolder);
    QString reason;
    if (!folder.exists() || !folder.isDir()) {
        reason = QStringLiteral("Diesen Ordner gibt es nicht.");
    } else if (!folder.isWritable()) {
        reason = QStringLiteral("Der Ordner ist schreibgeschützt.");
    } else {
        reason = QStringLiteral("Auf seinem Datenträger sind noch ") +
                 KiB(FreeBytes(temporaryFolder)) + QStringLiteral(" frei.");
    }
    return QStringLiteral("Die Arbeitsmappe konnte im Ordner für temporäre Dateien ") +
           Named(temporaryFolder) + QStringLiteral(" nicht angelegt werden. ") + reason + u' ' +
           NothingReplaced(existing) + u' ' + kKept +
           QStringLiteral(
               "schaffen Sie bitte dort Platz oder geben Sie dem Programm einen "
               "anderen Ordner für temporäre Dateien.");
}

QString PictureRefusal(const QString& path, const QStringList& existing) {
    return QStringLiteral("Das Bild ") + Named(path) +
           QStringLiteral(" konnte nicht gezeichnet werden. ") + NothingReplaced(existing) + u' ' +
           kKept + QStringLiteral("versuchen Sie es bitte noch einmal.");
}

QString CommitRefusal(const QString& path, const QStringList& replaced, const QStringList& all,
                      const QStringList& existing) {
    QStringList unchanged;
    QStringList unwritten;
    for (const QString& file : all) {
        if (replaced.contains(file)) continue;
        (existing.contains(file) ? unchanged : unwritten) << file;
    }
    QString text = QStringLiteral("Die Datei ") + Named(path) +
                   QStringLiteral(" konnte nicht an ihren Platz gesetzt werden.");
    if (!replaced.isEmpty())
        text += u' ' + Listed(QStringLiteral("Ersetzt wurde schon"),
                              QStringLiteral("Ersetzt wurden schon"), replaced);
    if (!unchanged.isEmpty()) text += u' ' + SentenceStart(StayedAsTheyWere(unchanged));
    if (!unwritten.isEmpty())
        text += u' ' + Listed(QStringLiteral("Nicht geschrieben wurde"),
                              QStringLiteral("Nicht geschrieben wurden"), unwritten);
    return text + u' ' + kKept + kElsewhere;
}

QString ReplaceQuestion(const QStringList& existing) {
    return Listed(QStringLiteral("Diese Datei gibt es schon"),
                  QStringLiteral("Diese Dateien gibt es schon"), existing) +
           QStringLiteral(" Ersetzen?");
}
