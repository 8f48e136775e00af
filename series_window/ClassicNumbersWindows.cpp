#include <locale.h>

#include <string>

#include "ClassicNumbers.h"

// The C runtime's locale is made the calling thread's own, its numbers set
// to "C", and both are restored afterwards.
namespace {

struct Earlier {
    int perThread;
    std::string numeric;
};

}  // namespace

ClassicNumbers::ClassicNumbers() : earlier_(nullptr), classic_(nullptr) {
    const int perThread = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* numeric = setlocale(LC_NUMERIC, nullptr);
    earlier_ = new Earlier{perThread, numeric ? numeric : "C"};
    setlocale(LC_NUMERIC, "C");
}

ClassicNumbers::~ClassicNumbers() {
    auto* earlier = static_cast<Earlier*>(earlier_);
    setlocale(LC_NUMERIC, earlier->numeric.c_str());
    _configthreadlocale(earlier->perThread);
    delete earlier;
}
