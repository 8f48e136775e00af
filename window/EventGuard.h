#pragma once

#include <exception>

#include "ErrorBox.h"
#include "TNotifyEvent.h"

// Binds a handler of a window so that a failure escaping it ends the handler
// and is shown in the error box, after which the program goes on with the
// next event.
template <class Window>
TNotifyEvent Guarded(Window* window, void (Window::*handler)(QObject*)) {
    return [window, handler](QObject* sender) {
        try {
            (window->*handler)(sender);
        } catch (const Exception& failure) {
            ShowErrorBox(failure.message(), failure.quoted());
        } catch (const std::exception& failure) {
            ShowErrorBox(failure.what());
        }
    };
}
