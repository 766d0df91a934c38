#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "files/data_file.hpp"
#include "files/monthly_table.hpp"

// A monthly meteorological file has title lines and then a line for each year: the year in four
// columns (five in the Varnholt layout) and twelve values in five columns each, as a rule in
// tenths.

namespace kez {

/// A monthly table as it was read. It has at least one year.
struct MonthlyData {
  MonthlyTable table;

  /// The months from January up to the first whose values are all missing or zero.
  int months_with_data = 0;
};

/// Reads a table from the present position; nothing, after a message, when no year is found. Blank
/// fields and skipped years become `YMIS`. The table ends with the file, at a text after its second
/// year, or with a message at a year that drops, lies before 1000 or changes the layout.
///
/// Title lines go to the console and to `report`, and so do the span and the number of missing
/// values of a table that ends with the file.
std::optional<MonthlyData> cldmr(DataFile& file, Output* report = nullptr);

/// Whether `cldmr` would take the line for the line of a year.
bool is_monthly_line(std::string_view line);

/// The years that `cldmr` takes and the line of a year holds, and the columns of each value.
inline constexpr YearSpan kMonthlyYears = {1000, 9999};
inline constexpr int kMonthlyWidth = 5;

/// The line of a year, with values in whatever unit, for a writer that has found that its years
/// and values fit.
inline constexpr Format kMonthlyLine = "(I4,12I5)";

/// Writes the line of one year: up to twelve values in tenths, a missing one as -9999. Stops the
/// run, naming the year, and the record if one is given, when the year or a value does not fit.
void write_monthly_line(int year, std::span<const float> values, Output& file,
                        std::string_view record = {});

/// The same for values that the caller has made integers, in whatever unit.
void write_monthly_line(int year, std::span<const int> values, Output& file,
                        std::string_view record = {});

/// The same, without stopping: false, and nothing written, when the year or a value does not fit.
[[nodiscard]] bool write_monthly_line_if_fits(int year, std::span<const float> values,
                                              Output& file);
[[nodiscard]] bool write_monthly_line_if_fits(int year, std::span<const int> values, Output& file);

}  // namespace kez
