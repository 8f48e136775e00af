#pragma once

// The measurement series: a run of searches on the workbench over a range of
// dimensions, the linear, the binary or both, for the best, the average and
// the worst case, with exact comparison counts and monotonic times less the
// clock's own cost, its table and that table as CSV, and the program's
// command line. The headers not included here (series_measurement.h,
// series_piece.h and piece_costs.h) are the series' own.

#include "algorithm_choice.h"
#include "clock_overhead.h"
#include "clock_resolution.h"
#include "command_line.h"
#include "comparison_slope.h"
#include "exact_average.h"
#include "german_number.h"
#include "headless_series.h"
#include "program_name.h"
#include "quiet_observer.h"
#include "scan_clock.h"
#include "scan_record.h"
#include "search_case.h"
#include "section_timer.h"
#include "series_columns.h"
#include "series_csv.h"
#include "series_observer.h"
#include "series_progress.h"
#include "series_run.h"
#include "series_settings.h"
#include "series_table.h"
#include "standard_streams.h"
#include "statistics.h"
#include "step_dimensions.h"
#include "terminal_progress.h"
