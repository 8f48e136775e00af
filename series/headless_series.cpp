#include "headless_series.h"

#include "program_name.h"
#include "quiet_observer.h"
#include "series_csv.h"
#include "series_run.h"
#include "standard_streams.h"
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

}  // namespace

int WriteSeriesCsv(const SeriesSettings& settings, std::ostream& out, std::ostream& errors,
                   bool showProgress) {
    ReportBrokenPipeAsError();
    const SeriesTable table = Run(settings, errors, showProgress);
    out << CsvText(table);
    out.flush();
    if (out) return 0;
    // A reader that has stopped reading, as "| head" does, wants no more.
    if (ReaderGone()) return 1;
    errors << kProgramName
           << ": Die Tabelle konnte nicht auf die Standardausgabe geschrieben werden.\n";
    return 1;
}
