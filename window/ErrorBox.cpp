#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "ApplicationTitle.h"
#include "WindowPlacement.h"

namespace {

QScreen* ScreenOf(const QWidget* window) {
    return window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QRect AvailableAreaFor(const QWidget* owner) {
    const QScreen* screen = ScreenOf(owner);
    return screen ? screen->availableGeometry() : QRect();
}

// The frame that the desktop draws around a window, taken from the window
// that the box belongs to.
QSize FrameAllowance(const QWidget* owner) {
    return owner ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
}

// The box centred over the window it belongs to, or over the available
// area, and moved within that area.
void Place(QMessageBox& box, const QWidget* owner) {
    const QRect area = AvailableAreaFor(owner);
    const QSize outer = box.size() + FrameAllowance(owner);
    const QRect over = owner ? owner->frameGeometry() : area;
    const QPoint centred = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    box.move(PlaceWithin(area, centred, outer));
}

// Whether the box laid out for its text fits the room, OK included, and its
// text fits the box. The box lays itself out only while it is shown, so it is
// shown off screen meanwhile.
bool Fits(QMessageBox& box, const QString& text, const QSize& room) {
    box.setText(text);
    if (box.width() > room.width() || box.height() > room.height()) return false;
    const auto* label = box.findChild<QWidget*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return true;
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->width(), std::numeric_limits<int>::max()), Qt::TextWordWrap, text);
    return needed.width() <= label->width() && needed.height() <= label->height();
}

// The longest shortening of the user's text with which the box fits: found by
// doubling from a short one, then halving the gap, so that a text of any
// length is laid out only a few times at a length the screen can show.
qsizetype FittingLength(QMessageBox& box, const std::string& message, QuotedPart quoted,
                        const QSize& room) {
    const qsizetype whole = QuotedTextLength(message, quoted);
    const auto fits = [&](qsizetype length) {
        return Fits(box, ErrorBoxText(message, quoted, length), room);
    };
    qsizetype fitting = 0;
    qsizetype tooLong = std::min<qsizetype>(whole, 256);
    while (tooLong < whole && fits(tooLong)) {
        fitting = tooLong;
        tooLong = std::min(whole, tooLong * 2);
    }
    if (tooLong == whole && fits(whole)) return whole;
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    return fitting;
}

// Gives the box the longest shortening of the user's text that fits the
// available area, and its place there.
void FitText(QMessageBox& box, const std::string& message, QuotedPart quoted,
             const QWidget* owner) {
    const QSize room = AvailableAreaFor(owner).size() - FrameAllowance(owner);
    box.setAttribute(Qt::WA_DontShowOnScreen, true);
    box.show();
    const qsizetype length = FittingLength(box, message, quoted, room);
    box.setText(ErrorBoxText(message, quoted, length));
    if (auto* label = box.findChild<QWidget*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(ErrorBoxSpokenText(message, quoted, length));
    }
    Place(box, owner);
    box.hide();
    box.setAttribute(Qt::WA_DontShowOnScreen, false);
}

}  // namespace

void ShowErrorBox(const std::string& message, std::optional<QuotedPart> quoted) {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString(), QMessageBox::Ok,
                    activeWindow);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (quoted) {
        FitText(box, message, *quoted, activeWindow);
    } else {
        box.setText(ErrorBoxText(message));
    }
    box.exec();

    if (activeWindow) {
        activeWindow->activateWindow();
    }
    if (focus) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}
