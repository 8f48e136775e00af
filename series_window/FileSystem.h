#pragma once

#include <QFileDevice>
#include <QString>

// What saving needs of the file system where the platforms differ.

// Writes what the operating system still holds of the open file to its
// disk. False when the disk refuses it.
bool SyncToDisk(QFileDevice& file);

// Puts the closed file at from in the place of to, in one step, replacing a
// file of that name; both lie in the same folder.
bool PutInPlaceOf(const QString& from, const QString& to);

// Whether a file of this name (without folder) can be made in the folder:
// each file system allows names of a length of its own.
bool NameFitsFolder(const QString& folder, const QString& name);

// The folder for temporary files as the environment names it, whether it
// exists or not (QDir::tempPath() is empty for a missing one).
QString TemporaryFolder();
