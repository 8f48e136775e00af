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

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
const QString kEllipsis(QChar(0x2026));

bool TakesFullStop(const std::string& message) {
    return !message.empty() &&
           static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.');
}

bool OpensIsolate(QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; }

// The text inside an isolate of its own. Isolates that the text closes
// without opening them get openings in front, those it leaves open get
// closings behind, so nothing in it reaches the words around it.
QString Isolated(const QString& text) {
    qsizetype open = 0;
    qsizetype unopened = 0;
    for (const QChar c : text) {
        if (OpensIsolate(c)) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            open > 0 ? --open : ++unopened;
        }
    }
    return QString(unopened + 1, kFirstStrongIsolate) + text +
           QString(open + 1, kPopDirectionalIsolate);
}

// The text, or its first and last characters around "…" when it is longer
// than shownLength; a character pair is never split.
QString Shortened(const QString& text, qsizetype shownLength) {
    if (text.size() <= shownLength) return text;
    qsizetype head = shownLength - shownLength / 2;
    qsizetype tail = shownLength / 2;
    if (head > 0 && text[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate()) --tail;
    return text.left(head) + kEllipsis + text.right(tail);
}

QString FromBytes(const std::string& message, std::size_t offset, std::size_t length) {
    return QString::fromStdString(message.substr(offset, length));
}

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
    const qsizetype whole = FromBytes(message, quoted.offset, quoted.length).size();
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

QString ErrorBoxText(const std::string& message) {
    QString text = QString::fromStdString(message);
    if (TakesFullStop(message)) text += u'.';
    return text;
}

namespace {

// The message with the user's text shortened to shownLength, the text
// passed through mark before it goes in.
QString WithQuotedPart(const std::string& message, QuotedPart quoted, qsizetype shownLength,
                       QString (*mark)(const QString&)) {
    const std::size_t end = quoted.offset + quoted.length;
    QString text = FromBytes(message, 0, quoted.offset) +
                   mark(Shortened(FromBytes(message, quoted.offset, quoted.length), shownLength)) +
                   FromBytes(message, end, message.size() - end);
    if (TakesFullStop(message)) text += u'.';
    return text;
}

QString Unmarked(const QString& text) { return text; }

}  // namespace

QString ErrorBoxText(const std::string& message, QuotedPart quoted, qsizetype shownLength) {
    return kLeftToRightMark + WithQuotedPart(message, quoted, shownLength, &Isolated);
}

QString ErrorBoxSpokenText(const std::string& message, QuotedPart quoted, qsizetype shownLength) {
    return WithQuotedPart(message, quoted, shownLength, &Unmarked);
}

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
