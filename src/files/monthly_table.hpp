#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/numbers.hpp"
#include "platform/years.hpp"

namespace kez {

inline constexpr int kMonths = 12;

/// Stands for a month without a measurement: the monthly reader gives it for a blank field, for a
/// skipped year and for a field of -9999. The readers of series pass it on as a value.
inline constexpr float YMIS = -999.9F;

/// Also true for the code as a Compact file gives it back, where its last bit may differ.
constexpr bool is_missing(float value) {
  return value > YMIS - 0.001F && value < YMIS + 0.001F;
}

/// A missing month as a monthly file has it, whatever the unit of the other values.
inline constexpr int kMissingInFile = -9999;

/// Monthly values of consecutive years.
struct MonthlyTable {
  std::string title;  ///< without trailing blanks
  int first_year = 0;
  std::vector<float> values;  ///< twelve for each year, January first

  int years() const { return length(values) / kMonths; }
  int last_year() const { return first_year + years() - 1; }
  YearSpan span() const { return {first_year, last_year()}; }

  /// The twelve months of a year within the span.
  std::span<const float> months(int year) const {
    return std::span(values).subspan(kMonths * (year - first_year), kMonths);
  }

  /// The value of month 1 to 12 of a year within the span.
  float& at(int year, int month) { return values[kMonths * (year - first_year) + month - 1]; }
  float at(int year, int month) const { return months(year)[month - 1]; }

  /// The values of one month in each of the `wanted` years, which lie within the span.
  std::vector<float> column(int month, YearSpan wanted) const {
    std::vector<float> taken(wanted.years());
    for (int i = 0; i < length(taken); ++i) taken[i] = at(wanted.first + i, month);
    return taken;
  }
  std::vector<float> column(int month) const { return column(month, span()); }
};

}  // namespace kez
