#pragma once

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A file system of a few KiB of its own, mounted as tmpfs in a temporary
// folder for the length of a test and unmounted after: where saving meets a
// full disk for real. Only root may mount one; mounted() says whether it is.
class SmallFilesystem {
public:
    explicit SmallFilesystem(int kibibytes) {
        if (::geteuid() != 0 || !folder_.isValid()) return;
        mounted_ = Run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                        QStringLiteral("-o"), QStringLiteral("size=%1k,mode=0777").arg(kibibytes),
                        QStringLiteral("tmpfs"), folder_.path()});
    }
    ~SmallFilesystem() {
        if (mounted_) Run({QStringLiteral("umount"), folder_.path()});
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Fills the file system up to all but leftBytes with a file of that name.
    bool FillUpTo(qint64 leftBytes, const QString& name = QStringLiteral("füllung")) {
        QFile filler(Path(name));
        if (!filler.open(QIODevice::WriteOnly)) return false;
        const QByteArray block(1024, 'x');
        while (Free() > leftBytes) {
            if (filler.write(block) != block.size() || !filler.flush()) break;
        }
        return true;
    }

    qint64 Free() const { return QStorageInfo(folder_.path()).bytesAvailable(); }

private:
    static bool Run(const QStringList& command) {
        QProcess process;
        process.start(command[0], command.mid(1));
        return process.waitForFinished(10'000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
};
