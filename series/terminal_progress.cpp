#include "terminal_progress.h"

#include <cmath>

#include "program_name.h"
#include "workbench.h"

void TerminalProgress::Show(const SeriesProgress& progress) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < interval_) return;
    last_ = now;
    std::string line(kProgramName);
    line += ": Schritt " + DecimalText(progress.stepsDone) + " von " +
            DecimalText(progress.stepCount) + " gemessen, " +
            DecimalText(static_cast<std::int32_t>(std::floor(progress.fractionDone * 100))) + " %";
    // Blanks over the rest of a longer line before.
    const std::size_t width = line.size();
    if (width < shown_) line.append(shown_ - width, ' ');
    out_ << '\r' << line << std::flush;
    shown_ = width;
}

void TerminalProgress::Done() {
    if (shown_ == 0) return;
    out_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
}
