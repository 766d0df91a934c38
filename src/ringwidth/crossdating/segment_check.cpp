/*
 * Slides a segment along the master, up to ten years either way, and formats the outcome. slsg
 * gathers the correlations through correl_along and picks the best shift; list_segment prints them
 * in a row with marks below. In the array of a segment, index kLargestShift is the dated position.
 */
#include "ringwidth/crossdating/segment_check.hpp"

#include <algorithm>

#include "numeric/correlation.hpp"

namespace kez::zen {
namespace {

constexpr float kBeyondMaster = -9.99F;

}  // namespace

std::vector<float> correl_along(Console& console, std::span<const float> master,
                                std::span<const float> segment) {
  const std::vector<Correlation> found = sliding_correlations(master, segment);
  std::vector<float> correlations;
  correlations.reserve(found.size());
  for (const Correlation r : found) correlations.push_back(value_or_message(console, r));
  return correlations;
}

Segment slsg(Console& console, const Series& master, const Series& series, YearSpan years) {
  const YearSpan reach =
      overlap(master.span(), {years.first - kLargestShift, years.last + kLargestShift});
  Segment segment = {.years = years};
  auto& correlations = segment.correlations;
  correlations.fill(kBeyondMaster);
  // The offset leaves the filler in shifts that the master does not reach. For a segment from 1900
  // to 1949 and a master from 1895 to 1990, reach is 1895 to 1959, and 16 correlations go to slots
  // 5 to 20, shifts -5 to 10.
  std::ranges::copy(correl_along(console, master.within(reach), series.within(years)),
                    correlations.begin() + (reach.first - years.first + kLargestShift));
  const auto best = std::ranges::max_element(correlations) - correlations.begin();
  segment.best_shift = static_cast<int>(best) - kLargestShift;
  return segment;
}

void list_segment(const Segment& segment, Output& listing) {
  std::array<Text<5>, 2 * kLargestShift + 1> cells;
  std::ranges::transform(segment.correlations, cells.begin(), correlation_cell);
  listing.write("(I8,I5,7X,21A)", segment.years.first, segment.years.last, cells);

  cells.fill({});
  cells[kLargestShift] = " ___ ";
  // Written last, so that it replaces the dated mark when the best shift is 0.
  cells[kLargestShift + segment.best_shift] = "<___>";
  listing.write("('+',13X,I4,3X,21A)", segment.best_shift, cells);
}

Text<5> correlation_cell(float correlation) {
  if (correlation < -9.0F) return kEmptyCell;
  Text<5> cell = formatted("(F5.2)", correlation);
  // Drops the zero and moves the sign next to the point: -0.45 becomes -.45, while 1.00 stays as
  // it is.
  if (column(cell, 2) == '0') {
    cell.put(2, column(cell, 1));
    cell.put(1, ' ');
  }
  return cell;
}

}  // namespace kez::zen
