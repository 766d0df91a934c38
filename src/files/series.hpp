#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "numeric/absent_ring.hpp"
#include "platform/text.hpp"
#include "platform/years.hpp"

namespace kez {

/// Values of consecutive years: ring measurements, indices, a chronology.
struct Series {
  std::string title;  ///< without trailing blanks
  int first_year = 0;
  std::vector<float> values;
  std::vector<int> counts;  ///< the samples behind each value; empty when they are not known

  /// For widths read from a Measurement file, the units of its fields in a millimetre: 100 or
  /// 1000. 0 for every other series.
  int units_per_millimetre = 0;

  /// Which values are absent-ring codes as a Compact file holds them, beside the values as the
  /// counts are: a value below -512 read from a ring-width file that holds codes as values, or a
  /// Measurement field once `give_absent_ring_codes` has made it its code. Empty, or one for each
  /// value; a value that only came below -512 later is no code.
  std::vector<bool> absent_rings;

  /// The first eight characters of the title, by which most programs know a series.
  Text<8> identifier() const { return title; }

  int years() const { return length(values); }
  int last_year() const { return first_year + years() - 1; }
  YearSpan span() const { return {first_year, last_year()}; }

  /// Whether the value at `position` is an absent-ring code.
  bool is_absent_ring(std::size_t position) const {
    return position < absent_rings.size() && absent_rings[position];
  }

  /// Whether any value is an absent-ring code.
  bool holds_absent_rings() const {
    return std::ranges::find(absent_rings, true) != absent_rings.end();
  }

  /// The value of a year within the span.
  float& at(int year) { return values[year - first_year]; }
  float at(int year) const { return values[year - first_year]; }

  /// The values of those of `wanted` years that the series has.
  std::span<const float> within(YearSpan wanted) const;

  /// A copy cut down to those of `wanted` years that the series has, with their counts and codes.
  Series part(YearSpan wanted) const;
};

}  // namespace kez
