#include "headless_series.h"

#include "algorithm_choice.h"
#include "command_line.h"
#include "program_name.h"
#include "quiet_observer.h"
#include "series_csv.h"
#include "series_run.h"
#include "standard_streams.h"
#include "step_dimensions.h"
#include "terminal_progress.h"

namespace {

SeriesTable Run(const SeriesSettings& settings, std::ostream& errors, bool showProgress) {
    if (!showProgress) {
        QuietObserver quiet;
        return RunSeries(settings, quiet);
    }
    TerminalProgress progress(errors);
    SeriesTable table = RunSeries(settings, progress);
    progress.Done();
    return table;
}

// Writes text to out; gives the exit code. A reader that has stopped
// reading, as "| head" does, wants no more and is told nothing.
int Delivered(std::string_view text, std::string_view what, std::ostream& out,
              std::ostream& errors) {
    out << text;
    out.flush();
    if (out) return 0;
    if (ReaderGone()) return 1;
    errors << kProgramName << ": " << what
           << " konnte nicht auf die Standardausgabe geschrieben werden.\n";
    return 1;
}

}  // namespace

int WriteSeriesCsv(const SeriesSettings& settings, std::ostream& out, std::ostream& errors,
                   bool showProgress) {
    ReportBrokenPipeAsError();
    if (const auto note = FillNote(settings.algorithms, settings.fill))
        errors << kProgramName << ": " << *note << '\n';
    const SeriesTable table = Run(settings, errors, showProgress);
    const auto rows = static_cast<std::int32_t>(table.rows.size());
    if (rows < settings.steps)
        errors << kProgramName << ": " << FewerStepsNote(rows, settings.steps) << '\n';
    return Delivered(CsvText(table), "Die Tabelle", out, errors);
}

int WriteHelp(std::ostream& out, std::ostream& errors) {
    ReportBrokenPipeAsError();
    return Delivered(HelpText(), "Die Hilfe", out, errors);
}
