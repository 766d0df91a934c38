/*
 * Hands out the series of a ring file one by one and counts the rings that are not plain widths.
 * RingSource::next() sets the absent-ring codes before both counters look at the series.
 * replace_absent_codes() belongs after that count, since its -0.006 would pass for a negative
 * width there.
 */
#include "ringwidth/measurements.hpp"

#include <algorithm>
#include <string>

#include "files/series_lines.hpp"
#include "files/series_reader.hpp"

namespace kez {
namespace {

constexpr int kMostSeries = 8000;
/// The width with which an absent ring enters ZEN's and CRN's figures, just below 0.
constexpr float kAbsentRingWidth = -0.006F;

}  // namespace

void NegativeWidths::note(const Series& series) {
  const auto rings = std::ranges::count_if(
      series.values, [](float value) { return value < 0 && !is_below_fehl(value); });
  if (rings == 0) return;
  // Kept before the count of series goes up, so just the first series with such a ring is named.
  if (series_ == 0) first_ = named(series);
  rings_ += static_cast<int>(rings);
  ++series_;
}

void NegativeWidths::say(const DataFile& file) const {
  if (rings_ == 0) return;
  file.warn_once("Negative widths enter the figures as widths: " + std::to_string(rings_) +
                 (rings_ == 1 ? " ring" : " rings") + ", in " + std::to_string(series_) +
                 " series, the first " + first_);
}

void RingDoubts::say(const DataFile& file) const {
  absent.say(file);
  negative.say(file);
}

std::optional<Series> RingSource::next() {
  std::optional<Series> series = reading_ != nullptr ? reading_->next() : datol(file_);
  // Tested after reading, so a file of exactly 8000 series ends without the warning.
  if (series && taken_ == kMostSeries) {
    file_.warn(formatted("('Only the first',I5,' series of ',A,' are used; the rest are left out')",
                         kMostSeries, file_.name()));
    series.reset();
  }
  if (!series) return series;
  ++taken_;
  give_absent_ring_codes(*series);
  doubts_.absent.note(*series);
  doubts_.negative.note(*series);
  return series;
}

void replace_absent_codes(Series& series) {
  for (float& value : series.values) {
    if (is_below_fehl(value)) value = kAbsentRingWidth;
  }
}

}  // namespace kez
