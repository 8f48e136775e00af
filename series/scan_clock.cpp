#include "scan_clock.h"

#include <chrono>

namespace {

class SteadyClock final : public ScanClock {
public:
    std::int64_t Nanoseconds() const override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    }
};

const SteadyClock steadyClock;

}  // namespace

const ScanClock& SteadyScanClock() { return steadyClock; }
