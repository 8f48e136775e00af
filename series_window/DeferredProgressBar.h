#pragma once

#include <QProgressBar>

// A progress bar whose new value is painted with the window's next painting.
// QProgressBar paints a new value at once, and with it everything else of
// the window that waits to be painted, the charts among them: within the
// turn of the event loop that set it.
class DeferredProgressBar : public QProgressBar {
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    void SetValueDeferred(int value);
};
