#pragma once

#include <stdexcept>
#include <string>

// A control asked to do something its state does not allow.
class EInvalidOperation : public std::runtime_error {
public:
    explicit EInvalidOperation(const std::string& message) : std::runtime_error(message) {}
};
