#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdio>

#include "FileSystem.h"

namespace {

// What POSIX guarantees a name may have where the folder does not say.
constexpr long kLeastNameLimit = 14;

}  // namespace

bool SyncToDisk(QFileDevice& file) { return file.handle() >= 0 && ::fsync(file.handle()) == 0; }

bool PutInPlaceOf(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool NameFitsFolder(const QString& folder, const QString& name) {
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return QFile::encodeName(name).size() <= (limit > 0 ? limit : kLeastNameLimit);
}

QString TemporaryFolder() {
    const QString named = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(named.isEmpty() ? QStringLiteral("/tmp") : named);
}
