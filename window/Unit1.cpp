#include "Unit1.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

#include "EventGuard.h"
#include "FormSettings.h"
#include "FrameBeyondQt.h"
#include "WindowPlacement.h"

TSameValueStage SameValueStage = TSameValueStage::Closed;
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent), announcer_(new Announcer(this)) {
    Form1 = this;
    setupUi(this);
    ApplyFormSettings(*this);
    move(kFormPosition);
    BindEvents();
    Guarded(this, &TForm1::FormCreate)(this);
    Button1->setFocus(Qt::OtherFocusReason);
}

void TForm1::BindEvents() {
    Button1->OnClick = Guarded(this, &TForm1::Button1Click);
    Button2->OnClick = Guarded(this, &TForm1::Button2Click);
    Button3->OnClick = Guarded(this, &TForm1::Button3Click);
    Button4->OnClick = Guarded(this, &TForm1::Button4Click);
    Button5->OnClick = Guarded(this, &TForm1::Button5Click);
    BitBtn2->OnClick = Guarded(this, &TForm1::BitBtn2Click);
    ScrollBar1->OnChange = Guarded(this, &TForm1::ScrollBar1Change);
    RadioButton1->OnClick = Guarded(this, &TForm1::RadioButton1Click);
    RadioButton2->OnClick = Guarded(this, &TForm1::RadioButton2Click);
    ScrollBar2->OnChange = Guarded(this, &TForm1::ScrollBar2Change);
}

void TForm1::FormCreate(QObject*) {
    Dimension = 1000;
    SeedFromClock();
    SameValueStage = TSameValueStage::Closed;
    ZeroFill(*ListBox1);
}

// Once the desktop has framed and activated the window, the frame is known:
// the client is sized so that the framed window has its stored outer size,
// and moved where the whole frame can be seen, the borders that Wine draws
// beyond it included, should it reach past the screen's available area. A
// desktop without a window manager neither frames nor activates a window:
// there the window is placed so a moment after it is shown, without a frame.
// A window opened maximised keeps the desktop's size.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::Show && !shownOnce_) {
        shownOnce_ = true;
        QTimer::singleShot(kUnframedPlacementDelay, this, [this] {
            if (!placedOnScreen_) PlaceOnScreen();
        });
    }
    if (event->type() == QEvent::WindowActivate && !placedOnScreen_ && screen()) {
        placedOnScreen_ = true;
        PlaceOnScreen();
    }
    return TForm::event(event);
}

void TForm1::PlaceOnScreen() {
    if (windowState() != Qt::WindowNoState || !screen()) return;
    resize(ClientSizeFor(kFormSize, frameGeometry().size(), size()));
    const QRect area = screen()->availableGeometry().marginsRemoved(FrameBeyondQt(*this));
    move(PlaceWithin(area, kFormPosition, kFormSize));
}
