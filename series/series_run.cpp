#include "series_run.h"

#include "series_measurement.h"

SeriesTable RunSeries(const SeriesSettings& settings, SeriesObserver& observer,
                      std::stop_token stop, const ScanClock& clock) {
    return SeriesMeasurement(settings, observer, std::move(stop), clock).Run();
}
