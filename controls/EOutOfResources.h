#pragma once

#include <stdexcept>

// A list that cannot take another line.
class EOutOfResources : public std::runtime_error {
public:
    EOutOfResources() : std::runtime_error("Zeile kann nicht eingefügt werden") {}
};
