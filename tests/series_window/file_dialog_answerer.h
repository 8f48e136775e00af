#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTimer>

// Answers every file dialog that opens while it lives, as a user would: it
// records the folder the dialog opened in, then chooses the path given (or
// gives up, for an empty one).
class FileDialogAnswerer {
public:
    explicit FileDialogAnswerer(QString path = {}) : path_(std::move(path)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    void Choose(const QString& path) { path_ = path; }
    // The folders the dialogs opened in, one for each.
    const QStringList& openedIn() const { return openedIn_; }

private:
    void Answer() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        openedIn_ << dialog->directory().absolutePath();
        if (path_.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user would.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name) {
            name->setText(path_);
        } else {
            dialog->selectFile(path_);
        }
        static_cast<QDialog*>(dialog)->accept();
    }

    QString path_;
    QStringList openedIn_;
    QTimer timer_;
};
