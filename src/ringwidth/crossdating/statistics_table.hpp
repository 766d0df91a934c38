#pragma once

#include <optional>
#include <span>

#include "ringwidth/crossdating/series_check.hpp"

namespace kez::zen {

/// What the summary box tells of the series together. Means are weighted by the number of rings.
struct Totals {
  int series = 0;
  int rings = 0;
  int rings_checked = 0;
  std::optional<float> intercorrelation;
  std::optional<float> sensitivity;
};

/// Tabulates the statistics of each series as read and as filtered, and of all together.
Totals write_statistics_table(std::span<const Verdict> verdicts, const Options& options,
                              Pages& pages, Output& report);

/// Writes the summary box from a column on.
void write_summary(const Totals& totals, YearSpan master, int flagged, int first_column,
                   Output& output);

}  // namespace kez::zen
