#pragma once

#include "files/monthly_table.hpp"
#include "files/series.hpp"

namespace kez::synthetic {

struct Station {
  MonthlyTable temperature;    ///< monthly means in degrees Celsius
  MonthlyTable precipitation;  ///< monthly totals in millimetres
};

/// Made-up records of a station near a site, for years within those of the site's `signal`. The
/// signal is high after a wet and cool June and July. Stations of different `number` share the
/// weather of the region, and differ in their means and in some local noise.
Station make_station(const Series& signal, YearSpan years, int number);

}  // namespace kez::synthetic
