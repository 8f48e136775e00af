#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "QuietStandardError.h"

namespace {

constexpr int kStandardError = 2;

}  // namespace

QuietStandardError::QuietStandardError() : kept_(-1) {
    std::fflush(stderr);
    const int nowhere = _open("NUL", _O_WRONLY);
    if (nowhere < 0) return;
    kept_ = _dup(kStandardError);
    if (kept_ >= 0) _dup2(nowhere, kStandardError);
    _close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (kept_ < 0) return;
    std::fflush(stderr);
    _dup2(kept_, kStandardError);
    _close(kept_);
}
