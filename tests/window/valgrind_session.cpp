// One short session of the program for valgrind's memcheck: the start-up, a
// random fill at the largest dimension, the reset and the close. It exits
// with 0 when every step showed what it should, with 1 otherwise.

#include <QApplication>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>

#include "Unit1.h"

namespace {

bool Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "valgrind_session: %s\n", what);
    }
    return condition;
}

bool ListReads(const TListBox& list, int lines, const QString& first, const QString& last) {
    return list.count() == lines && list.line(0) == first && list.line(lines - 1) == last;
}

bool FillAtLargestDimension(TForm1& window) {
    window.ScrollBar2->setPosition(kMaxDimension);
    window.Button1->click();
    QApplication::processEvents();
    const TListBox& list = *window.ListBox1;
    const QString first = QString::fromStdString(DecimalText(TestArray[0]));
    const QString last = QString::fromStdString(DecimalText(TestArray[kMaxDimension - 1]));
    return Check(Dimension == kMaxDimension, "the dimension did not reach 999999") &&
           Check(ListReads(list, kMaxDimension, first, last),
                 "the fill did not list 999999 lines") &&
           Check(window.Button5->isVisible(), "Testen is hidden after the fill");
}

bool Reset(TForm1& window) {
    window.BitBtn2->click();
    QApplication::processEvents();
    return Check(ListReads(*window.ListBox1, kMaxDimension, "0", "0"),
                 "the reset did not list 999999 zeros") &&
           Check(!window.Button5->isVisible(), "Testen is visible after the reset");
}

bool Session(TForm1& window) {
    const bool steps = FillAtLargestDimension(window) && Reset(window);
    window.BitBtn1->click();
    return Check(!window.isVisible(), "the close button left the window open") && steps;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TForm1 window;
    window.show();
    bool passed = false;
    QTimer::singleShot(0, &window, [&] { passed = Session(window); });
    const int code = application.exec();
    // Painting hands large fills to Qt's global thread pool, whose threads
    // end on their own some time later; waiting for them here ends and
    // deletes each one before the program ends, where one still ending
    // could otherwise be counted as lost.
    QThreadPool::globalInstance()->waitForDone();
    return code == 0 && passed ? 0 : 1;
}
