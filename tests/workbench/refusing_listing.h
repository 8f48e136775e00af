#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// What the listing throws for the line it refuses.
class ListingFull : public std::runtime_error {
public:
    ListingFull() : std::runtime_error("full") {}
};

// A listing that takes a given number of lines and refuses the next one the
// way the window's list does when it is full.
class RefusingListing {
public:
    explicit RefusingListing(std::size_t capacity) : capacity_(capacity) {}

    void Append(std::int32_t value) {
        if (values.size() == capacity_) {
            throw ListingFull();
        }
        values.push_back(value);
    }

    std::vector<std::int32_t> values;

private:
    std::size_t capacity_;
};
