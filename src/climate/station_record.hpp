#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "files/monthly.hpp"
#include "platform/stop.hpp"
#include "shell/header.hpp"

namespace kez {

/// One item for each month, January first.
template <class Item>
using ByMonth = std::array<Item, kMonths>;

/// The heads of a table's twelve columns.
inline constexpr auto kMonthNames = [] {
  ByMonth<std::string_view> names;
  for (int month = 1; month <= kMonths; ++month) names[month - 1] = month_name(month);
  return names;
}();

/// Reads a monthly table as `cldmr` does, and stops the run when the file holds none. The values
/// stay as read, for a file that may hold departures.
inline MonthlyTable read_monthly_table(DataFile& file, Output* report = nullptr) {
  auto data = cldmr(file, report);
  if (data) return std::move(data->table);
  fail(file.is_scratch() ? ">> No file of monthly data was named"
                         : ">> File " + file.shown_name() + " holds no monthly data");
}

/// Gives every month of a station record that has no measurement the code `YMIS`, so that a gap
/// typed as -999 is missing wherever the record goes, as it is for MET.
inline void mark_gaps(MonthlyTable& record) {
  std::ranges::replace_if(
      record.values, [](float value) { return !is_measured_at_station(value); }, YMIS);
}

/// Reads the record of a station as `read_monthly_table` does, with its gaps marked.
inline MonthlyTable read_station_record(DataFile& file, Output* report = nullptr) {
  MonthlyTable record = read_monthly_table(file, report);
  mark_gaps(record);
  return record;
}

}  // namespace kez
