#include "headless_series.h"

#include "broken_pipe.h"
#include "program_name.h"
#include "quiet_observer.h"
#include "series_csv.h"
#include "series_run.h"

int WriteSeriesCsv(const SeriesSettings& settings, std::ostream& out, std::ostream& errors) {
    ReportBrokenPipeAsError();
    QuietObserver observer;
    const SeriesTable table = RunSeries(settings, observer, std::stop_token());
    out << CsvText(table);
    out.flush();
    if (out) return 0;
    // A reader that has stopped reading, as "| head" does, wants no more.
    if (ReaderGone()) return 1;
    errors << kProgramName
           << ": Die Tabelle konnte nicht auf die Standardausgabe geschrieben werden.\n";
    return 1;
}
