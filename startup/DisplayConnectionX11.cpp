#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

#include "DisplayConnection.h"

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Another platform than the X display is asked for.
bool OtherPlatform() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return (IsSet("QT_QPA_PLATFORM") && std::string_view(platform) != "xcb") ||
           IsSet("WAYLAND_DISPLAY");
}

bool CanConnect() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

}  // namespace

std::optional<std::string> MissingDisplay(std::string_view programTitle) {
    if (OtherPlatform()) return std::nullopt;
    const std::string prefix = std::string(programTitle) + ": keine Anzeige: ";
    if (!IsSet("DISPLAY")) {
        return prefix + "DISPLAY ist nicht gesetzt, das Fenster kann nicht geöffnet werden.";
    }
    if (!CanConnect()) {
        return prefix + "die Anzeige \"" + std::getenv("DISPLAY") + "\" lässt sich nicht öffnen.";
    }
    return std::nullopt;
}
