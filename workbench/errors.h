#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

// Where a message quotes a text of the user's: its bytes offset..offset+length.
struct QuotedPart {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The failures that a command can raise. The window reports each one in its
// error box with the message as it stands here (UTF-8).
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    Exception(const std::string& message, QuotedPart quoted)
        : std::runtime_error(message), message_(message), quoted_(quoted) {}

    // The whole message. what() ends at the first NUL byte, which a text of
    // the user's may hold; this does not.
    const std::string& message() const { return message_; }
    // The user's text within message(), if it quotes one.
    std::optional<QuotedPart> quoted() const { return quoted_; }

private:
    std::string message_;
    std::optional<QuotedPart> quoted_;
};

// A text that is no integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
