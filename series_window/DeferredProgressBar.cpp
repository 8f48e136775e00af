#include "DeferredProgressBar.h"

// Without updates QProgressBar's own repaint does nothing; enabling them
// again asks for the painting that the next turn does.
void DeferredProgressBar::SetValueDeferred(int value) {
    setUpdatesEnabled(false);
    setValue(value);
    setUpdatesEnabled(true);
}
