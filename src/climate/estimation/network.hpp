#pragma once

#include <optional>
#include <span>

#include "climate/estimation/options.hpp"
#include "climate/station_record.hpp"
#include "numeric/transforms.hpp"

// A departure is a value's distance from the mean of its station and month, in standard deviations
// (divisor N). The regional departure of a year and month is the mean departure of the stations
// that have a value there.

namespace kez::met {

/// The mean and standard deviation of each month; a month without any value has neither.
struct Normals {
  ByMonth<std::optional<float>> means;
  ByMonth<std::optional<float>> deviations;
};

struct Station {
  DataFile& file;
  MonthlyTable table;
  Normals normals;
};

struct Region {
  int stations = 0;
  Normals normals;          ///< the means of those of the stations
  MonthlyTable departures;  ///< over the years of all stations; `YMIS` where left missing
};

/// The mean and standard deviation of the valid values of a month; nothing when there are none.
std::optional<Scale> scale_of_month(Console& console, const MonthlyTable& table, int month);

/// Fills in the stations' normals and joins their departures. Every month that no station has is
/// named on the console and in the report.
Region combine(std::span<Station> stations, NoData QND, Console& console, Output& report);

}  // namespace kez::met
