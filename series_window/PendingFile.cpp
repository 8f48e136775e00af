#include "PendingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "FileSystem.h"

namespace {

// Names already taken are passed over; so many in a row mean the folder
// takes no new files.
constexpr int kNameAttempts = 16;

// A short hidden name, so that it fits any folder that the file's own name
// fits.
QString TemporaryName(const QString& folder) {
    return folder + QStringLiteral("/.messreihe-") +
           QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".tmp");
}

}  // namespace

PendingFile::PendingFile(QString path) : path_(std::move(path)) {}

PendingFile::~PendingFile() {
    if (!temporary_.isEmpty()) QFile::remove(temporary_);
}

bool PendingFile::Create(QFile& file) {
    const QString folder = QFileInfo(path_).absolutePath();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        file.setFileName(TemporaryName(folder));
        // A new file, made with the permissions a new file gets in the folder.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            temporary_ = file.fileName();
            return true;
        }
        if (!QFileInfo::exists(file.fileName())) break;
    }
    error_ = file.error();
    return false;
}

bool PendingFile::Write(const QByteArray& contents) {
    QFile file;
    if (!Create(file)) return false;
    // The file that is replaced keeps its permissions, as a save in place
    // would.
    if (QFileInfo::exists(path_)) file.setPermissions(QFileInfo(path_).permissions());
    const bool whole = file.write(contents) == contents.size() && file.flush() && SyncToDisk(file);
    // Closing clears an error of the writes before it.
    const QFileDevice::FileError writeError = file.error();
    file.close();
    if (whole && file.error() == QFileDevice::NoError) return true;
    error_ = writeError != QFileDevice::NoError     ? writeError
             : file.error() != QFileDevice::NoError ? file.error()
                                                    : QFileDevice::WriteError;
    return false;
}

bool PendingFile::Commit() {
    if (temporary_.isEmpty() || !PutInPlaceOf(temporary_, path_)) {
        error_ = QFileDevice::RenameError;
        return false;
    }
    temporary_.clear();
    return true;
}
