#pragma once

#include "climate/aridity/indices.hpp"
#include "climate/station_record.hpp"
#include "numeric/statistics.hpp"

namespace kez::ari {

/// The two records of a station, and the years in which both are complete.
struct Climate {
  MonthlyTable temperature;
  MonthlyTable precipitation;
  YearSpan years;
  ByMonth<Summary> rainfall;  ///< of the precipitation in those years

  Weather in(int year) const { return {temperature.months(year), precipitation.months(year)}; }

  /// One figure of the rainfall for all months.
  ByMonth<float> rainfall_row(float Summary::*figure) const {
    ByMonth<float> row{};
    for (int at = 0; at < kMonths; ++at) row[at] = rainfall[at].*figure;
    return row;
  }
};

}  // namespace kez::ari
