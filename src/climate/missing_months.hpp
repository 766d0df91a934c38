#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "files/data_file.hpp"
#include "files/monthly_table.hpp"
#include "files/series.hpp"
#include "platform/console.hpp"

// The code for a missing month must never enter a computation as if it were a measurement.

namespace kez {

/// The value of a month within the table's span. If it is missing, the run stops with the name of
/// the file, the year and the month, and the advice to complete the record with MET.
float measured(const MonthlyTable& table, std::string_view file, int year, int month);

/// Stops the run in the same way if a series of `file` has a missing value in these of its years.
void require_measured(const Series& series, const DataFile& file, YearSpan years);

/// Looks out, among the months that a program uses, for the values that a field of -999 gives.
/// Where a file may hold departures, that is a real value and is used as such; as MET asks users
/// to type it for a gap, the first of them, in the order of the file, is named to the user.
class TypedGaps {
 public:
  /// Notes the value of a month as it is used. The month is counted from January of the year, so
  /// that 0 is the December before and 13 the January after.
  void note(float value, int year, int month);

  /// Says " >> " with the file, month and year of the first such value used, once in a run.
  void say(const DataFile& file) const;

 private:
  std::optional<std::pair<int, int>> first_;  ///< year and month 1 to 12
};

/// A monthly table, and the file that it came from.
struct NamedTable {
  const MonthlyTable& table;
  std::string_view file;
};

/// The years that both tables cover, less the incomplete years at either end, of which the user is
/// told; empty when none remain. Only the first `months` of each year count. A month that is
/// missing within those years stops the run, as in `measured`.
YearSpan complete_common_years(Console& console, NamedTable first, NamedTable second,
                               int months = kMonths);

}  // namespace kez
