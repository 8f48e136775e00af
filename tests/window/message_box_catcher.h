#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

// Answers every message box that opens while it lives: records what the box
// showed, then presses its OK button, so code that shows a modal box can run
// to its end inside a test.
class MessageBoxCatcher {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttonCount;
        Qt::WindowModality modality;
        QString okText;
        Qt::TextFormat textFormat;
    };

    MessageBoxCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    const std::vector<Box>& boxes() const { return boxes_; }

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(box->buttons().size()), box->windowModality(),
                          ok ? ok->text() : QString(), box->textFormat()});
        if (ok) ok->click();
    }

    QTimer timer_;
    std::vector<Box> boxes_;
};
