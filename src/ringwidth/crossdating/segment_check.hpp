#pragma once

#include <array>
#include <span>
#include <vector>

#include "files/series.hpp"
#include "ringwidth/crossdating/options.hpp"

namespace kez::zen {

/// A segment is set against the master from this many years earlier than dated to as many later.
inline constexpr int kLargestShift = 10;

/// How a segment of a series correlates with the master.
struct Segment {
  YearSpan years;
  std::array<float, 2 * kLargestShift + 1> correlations;  ///< by shift; -9.99 beyond the master
  int best_shift;                                         ///< the earliest, among equals

  float as_dated() const { return correlations[kLargestShift]; }
  bool is_flagged(float critical) const { return best_shift != 0 || as_dated() <= critical; }
};

/// `correl` of the master with a segment at every position where the segment lies within it.
std::vector<float> correl_along(Console& console, std::span<const float> master,
                                std::span<const float> segment);

/// Correlates some years of a series with the master, which covers them, at every shift.
Segment slsg(Console& console, const Series& master, const Series& series, YearSpan years);

/// [A] Lists the correlations of a flagged segment, and marks the dated and the best position.
void list_segment(const Segment& segment, Output& listing);

/// A correlation in the five columns of a table, without its leading zero; a dash for none.
Text<5> correlation_cell(float correlation);

inline constexpr Text<5> kEmptyCell = "   - ";

}  // namespace kez::zen
