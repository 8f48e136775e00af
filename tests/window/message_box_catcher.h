#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Answers every message box that opens while it lives: records what the box
// showed, then presses its OK button (or the button the test named), so
// code that shows a modal box runs to its end inside a test instead of
// waiting for a user. A box that comes before the test has said it expects
// boxes fails the test at once with the box's text.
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
        QRect frame;
        QRect okOnScreen;
        QRect available;
        // What assistive technology reads of the text.
        QString spoken;
        // The buttons' texts, access key marks taken out, from left to right.
        QStringList buttonTexts;
    };

    MessageBoxCatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    // From now on a box is what the test wants to see, and no failure.
    void ExpectBoxes() { expected_ = true; }
    // From now on boxes are expected and answered with the button of this
    // text (access key marks taken out) where they have one.
    void AnswerWith(const QString& buttonText) {
        expected_ = true;
        answer_ = buttonText;
    }

    // A box is answered only once ready() holds; it stays open meanwhile.
    void AnswerWhen(std::function<bool()> ready) { ready_ = std::move(ready); }

    const std::vector<Box>& boxes() const { return boxes_; }

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || (ready_ && !ready_())) return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QStringList texts;
        for (QAbstractButton* button : Buttons(*box)) {
            texts << button->text().remove(u'&');
            if (!answer_.isEmpty() && texts.back() == answer_) ok = button;
        }
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(box->buttons().size()), box->windowModality(),
                          ok ? ok->text() : QString(), box->textFormat(), box->frameGeometry(),
                          ok ? QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()) : QRect(),
                          box->screen()->availableGeometry(), SpokenText(*box), texts});
        if (!expected_) {
            ADD_FAILURE() << "an unexpected message box \"" << box->windowTitle().toStdString()
                          << "\": " << box->text().toStdString();
        }
        if (ok) {
            ok->click();
        } else {
            box->reject();
        }
    }

    // The box's buttons in the order they stand in, left to right.
    static QList<QAbstractButton*> Buttons(QMessageBox& box) {
        QList<QAbstractButton*> buttons = box.buttons();
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
            return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
        });
        return buttons;
    }

    static QString SpokenText(QMessageBox& box) {
        auto* label = box.findChild<QWidget*>(QStringLiteral("qt_msgbox_label"));
        QAccessibleInterface* accessible =
            label ? QAccessible::queryAccessibleInterface(label) : nullptr;
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    QTimer timer_;
    std::vector<Box> boxes_;
    bool expected_ = false;
    QString answer_;
    std::function<bool()> ready_;
};
