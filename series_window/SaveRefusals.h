#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <optional>

// The German messages by which saving says why it wrote nothing, or not
// everything, and which files stayed as they were. Each names a file or
// folder as the platform writes paths, long names with room to wrap.
// existing are the files of the save that were there before.

// Why the file at path cannot be made, as its name and folder tell before
// anything is written (the folder missing or write-protected, a folder of
// that name, a name too long for the folder's file system), or nothing.
std::optional<QString> ObstacleRefusal(const QString& path, const QStringList& existing);

// Writing the file's new contents to the disk failed (error), the new files
// needing neededBytes together beside the ones they are to replace.
QString WriteRefusal(const QString& path, QFileDevice::FileError error, qint64 neededBytes,
                     const QStringList& existing);

// The workbook could not be made in the temporary folder.
QString WorkbookRefusal(const QString& temporaryFolder, const QStringList& existing);

// A picture could not be drawn.
QString PictureRefusal(const QString& path, const QStringList& existing);

// The new file for path, written whole, could not be put in its place:
// those replaced had been, the others of all stay as they were (if they
// existed) or were not written.
QString CommitRefusal(const QString& path, const QStringList& replaced, const QStringList& all,
                      const QStringList& existing);

// "Diese Datei gibt es schon: a.svg. Ersetzen?", for one name or more.
QString ReplaceQuestion(const QStringList& existing);
