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

/// What a program says when it stops because no monthly file was named.
inline constexpr const char* kNoMonthlyFile = ">> No file of monthly data was named";

/// Reads a monthly table as `cldmr` does, and stops the run when the file holds none. The values
/// stay as read, for a file that may hold departures.
inline MonthlyTable read_monthly_table(DataFile& file, Output* report = nullptr) {
  auto data = cldmr(file, report);
  if (data) return std::move(data->table);
  fail(file.is_scratch() ? kNoMonthlyFile
                         : ">> File " + file.shown_name() + " holds no monthly data");
}

/// What a monthly field of -999 gives, read in tenths. MET asks its users to mark a gap in a
/// station record by a blank field or by -999 or less; in a file of departures, which holds
/// thousandths of a standard deviation, it is a real value.
inline constexpr float kTypedGap = -99.9F;

/// Whether a station record (temperature, precipitation, flow) has a measurement here. Every value
/// of -99.8 or less is missing there, `YMIS` and `kTypedGap` among them.
constexpr bool is_measured_at_station(float value) {
  return value > -99.8F;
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
