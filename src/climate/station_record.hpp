#pragma once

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

/// Reads a monthly table as `cldmr` does, and stops the run when the file holds none.
inline MonthlyTable read_station_record(DataFile& file, Output* report = nullptr) {
  auto data = cldmr(file, report);
  if (data) return std::move(data->table);
  fail(file.is_scratch() ? ">> No file of monthly data was named"
                         : ">> File " + file.shown_name() + " holds no monthly data");
}

}  // namespace kez
