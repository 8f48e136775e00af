#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// The variables that decide which display a program opens, set for one test
// and put back afterwards.
class DisplayEnvironment {
public:
    DisplayEnvironment() {
        for (Saved& saved : saved_) {
            if (const char* value = std::getenv(saved.name)) saved.value = value;
        }
    }
    ~DisplayEnvironment() {
        for (const Saved& saved : saved_) Set(saved.name, saved.value);
    }
    DisplayEnvironment(const DisplayEnvironment&) = delete;
    DisplayEnvironment& operator=(const DisplayEnvironment&) = delete;

    // Sets or, for nullptr, removes each variable.
    void Use(const char* display, const char* wayland, const char* platform) {
        Set("DISPLAY", Optional(display));
        Set("WAYLAND_DISPLAY", Optional(wayland));
        Set("QT_QPA_PLATFORM", Optional(platform));
    }

private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };

    static std::optional<std::string> Optional(const char* value) {
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    Saved saved_[3] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}};
};
