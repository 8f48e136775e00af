#include "SeriesWorkbook.h"

#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "CaseStyle.h"
#include "ChartTexts.h"
#include "ClassicNumbers.h"
#include "StatusTexts.h"

namespace {

// The sheet is named after the program.
const std::string kSheet(kProgramName);
constexpr lxw_row_t kChartHeight = 20;

// The number format that shows this many decimals: "0", "0.00", ...
std::string NumberFormat(int decimals) {
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

std::uint8_t Marker(SearchCase c) {
    switch (CaseShape(c)) {
        case QScatterSeries::MarkerShapeCircle:
            return LXW_CHART_MARKER_CIRCLE;
        case QScatterSeries::MarkerShapeTriangle:
            return LXW_CHART_MARKER_TRIANGLE;
        default:
            return LXW_CHART_MARKER_SQUARE;
    }
}

class Workbook {
public:
    Workbook(const std::string& path, const SeriesTable& table, bool logarithmic,
             std::string temporaryFolder)
        : temporaryFolder_(std::move(temporaryFolder)),
          book_(New(path, temporaryFolder_)),
          table_(table),
          logarithmic_(logarithmic),
          columns_(SeriesColumns(table)) {}

    bool Write() {
        if (!book_) return false;
        sheet_ = workbook_add_worksheet(book_, kSheet.c_str());
        WriteTable();
        WriteTiming();
        const auto beside = static_cast<lxw_col_t>(columns_.size() + 1);
        AddChart(kComparisonChartTitle, kComparisonAxisTitle, Figure::Mean, 1, beside);
        AddChart(kTimeChartTitle, kTimeAxisTitle, Figure::Time, 1 + kChartHeight, beside);
        return workbook_close(book_) == LXW_NO_ERROR;
    }

private:
    static lxw_workbook* New(const std::string& path, std::string& temporaryFolder) {
        lxw_workbook_options options = {};
        if (!temporaryFolder.empty()) options.tmpdir = temporaryFolder.data();
        return workbook_new_opt(path.c_str(), &options);
    }

    lxw_row_t LastRow() const { return static_cast<lxw_row_t>(table_.rows.size()); }

    void WriteTable() {
        lxw_format* header = workbook_add_format(book_);
        format_set_bold(header);
        format_set_text_wrap(header);
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            worksheet_write_string(sheet_, 0, column, columns_[c].header.c_str(), header);
            lxw_format* number = Decimals(columns_[c].decimals);
            worksheet_set_column(sheet_, column, column, 14, number);
            for (std::size_t r = 0; r < table_.rows.size(); ++r) {
                worksheet_write_number(sheet_, static_cast<lxw_row_t>(r + 1), column,
                                       columns_[c].value(table_.rows[r]), number);
            }
        }
    }

    // The clock's cost with its resolution beside it, and the time per
    // comparison below, with the decimals the window shows them with.
    void WriteTiming() {
        const lxw_row_t row = LastRow() + 2;
        lxw_format* timing = Decimals(kTimingDecimals);
        WriteNamed(row, 0, std::string(kClockCostName) + kClockCostNote,
                   static_cast<double>(table_.clockOverheadNanoseconds) / 1000, timing);
        WriteNamed(row, 2, std::string(kClockResolutionName) + kMicrosecondsNote,
                   static_cast<double>(table_.clockResolutionNanoseconds) / 1000, timing);
        const std::optional<double> slope = NanosecondsPerComparison(table_);
        if (slope) WriteNamed(row + 1, 0, SlopeName(table_), *slope, timing);
    }

    // A name and, in the column after it, its number.
    void WriteNamed(lxw_row_t row, lxw_col_t column, const std::string& name, double number,
                    lxw_format* format) {
        worksheet_write_string(sheet_, row, column, name.c_str(), nullptr);
        worksheet_write_number(sheet_, row, column + 1, number, format);
    }

    lxw_format* Decimals(int decimals) {
        lxw_format* format = workbook_add_format(book_);
        format_set_num_format(format, NumberFormat(decimals).c_str());
        return format;
    }

    void AddChart(const char* title, const char* valueTitle, Figure figure, lxw_row_t row,
                  lxw_col_t column) {
        lxw_chart* chart = workbook_add_chart(book_, LXW_CHART_SCATTER);
        chart_title_set_name(chart, title);
        chart_axis_set_name(chart->x_axis, kDimensionAxisTitle);
        chart_axis_set_name(chart->y_axis, valueTitle);
        if (logarithmic_) {
            chart_axis_set_log_base(chart->x_axis, 10);
            chart_axis_set_log_base(chart->y_axis, 10);
        }
        chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (columns_[c].figure == figure) AddSeries(chart, columns_[c], c);
        }
        lxw_chart_options size = {};
        size.x_scale = 1.5;
        size.y_scale = 1.3;
        worksheet_insert_chart_opt(sheet_, row, column, chart, &size);
    }

    // The binary search's markers are drawn open, as in the window.
    void AddSeries(lxw_chart* chart, const SeriesColumn& column, std::size_t valueColumn) {
        const SearchCase c = *column.searchCase;
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_categories(series, kSheet.c_str(), 1, 0, LastRow(), 0);
        const auto values = static_cast<lxw_col_t>(valueColumn);
        chart_series_set_values(series, kSheet.c_str(), 1, values, LastRow(), values);
        const std::string name = MeasuredName(table_, column.algorithm, c);
        chart_series_set_name(series, name.c_str());
        chart_series_set_marker_type(series, Marker(c));
        chart_series_set_marker_size(series, column.algorithm == SearchAlgorithm::Binary ? 11 : 7);
        lxw_chart_fill fill = {};
        fill.color = kCaseRgb[CaseIndex(c)] & 0xffffff;
        fill.none = column.algorithm == SearchAlgorithm::Binary;
        chart_series_set_marker_fill(series, &fill);
        lxw_chart_line border = {};
        border.color = fill.color;
        chart_series_set_marker_line(series, &border);
    }

    std::string temporaryFolder_;
    lxw_workbook* book_;
    lxw_worksheet* sheet_ = nullptr;
    const SeriesTable& table_;
    bool logarithmic_;
    std::vector<SeriesColumn> columns_;
};

}  // namespace

bool WriteSeriesWorkbook(const std::string& path, const SeriesTable& table, bool logarithmic,
                         const std::string& temporaryFolder) {
    // The writer formats its numbers with the C library's printf.
    const ClassicNumbers numbers;
    return Workbook(path, table, logarithmic, temporaryFolder).Write();
}
