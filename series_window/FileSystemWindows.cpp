#include <io.h>
#include <windows.h>

#include <QDir>
#include <string>

#include "FileSystem.h"

namespace {

// NTFS, exFAT and the long names of FAT allow 255 UTF-16 units.
constexpr qsizetype kNameLimit = 255;

std::wstring Wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

}  // namespace

bool SyncToDisk(QFileDevice& file) { return file.handle() >= 0 && _commit(file.handle()) == 0; }

bool PutInPlaceOf(const QString& from, const QString& to) {
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool NameFitsFolder(const QString&, const QString& name) { return name.size() <= kNameLimit; }

QString TemporaryFolder() { return QDir::tempPath(); }
