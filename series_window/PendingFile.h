#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QFile;

// A file's new contents, written whole to a temporary file beside it and put
// in its place only by Commit(): until then a file of that name stays as it
// was, and a pending file that is never committed is removed again.
class PendingFile {
public:
    explicit PendingFile(QString path);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Writes every byte of contents to the temporary file and to the disk.
    // False when any byte was refused; error() then says how.
    bool Write(const QByteArray& contents);
    // Puts the written file in the place of the file named. False when the
    // file system refused, which leaves a file of that name as it was.
    bool Commit();

    const QString& path() const { return path_; }
    QFileDevice::FileError error() const { return error_; }

private:
    bool Create(QFile& file);

    QString path_;
    QString temporary_;
    QFileDevice::FileError error_ = QFileDevice::NoError;
};
