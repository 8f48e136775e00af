#pragma once

#include <stdexcept>
#include <string>

// The failures that a command can raise. The window reports each one in its
// error box with the message as it stands here (UTF-8).
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A text that is no integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
