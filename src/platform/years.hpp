#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace kez {

/// No real record is this long, and none lies this far from year 0. Refusing what does keeps all
/// year arithmetic within an int, and every array of years small.
inline constexpr int kImpossibleYears = 100'000;

constexpr bool is_possible_year(int year) {
  return year > -kImpossibleYears && year < kImpossibleYears;
}

/// The years from `first` to `last`, both included. Years are signed, and year 0 exists.
struct YearSpan {
  int first = 0;
  int last = -1;

  static constexpr YearSpan starting(int first, int years) { return {first, first + years - 1}; }

  constexpr bool empty() const { return last < first; }
  constexpr int years() const { return empty() ? 0 : last - first + 1; }
  constexpr bool contains(int year) const { return first <= year && year <= last; }
  constexpr bool covers(YearSpan other) const { return first <= other.first && other.last <= last; }

  friend constexpr bool operator==(YearSpan, YearSpan) = default;
};

/// Every possible year.
inline constexpr YearSpan kPossibleYears = {1 - kImpossibleYears, kImpossibleYears - 1};

/// The years that lie in both spans; empty when there are none.
constexpr YearSpan overlap(YearSpan a, YearSpan b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

/// The shortest span that covers both; an empty span adds nothing.
constexpr YearSpan joined(YearSpan a, YearSpan b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

/// The years of a span one by one, as to head the columns of a table.
inline std::vector<int> each_year(YearSpan span) {
  std::vector<int> years(span.years());
  std::iota(years.begin(), years.end(), span.first);
  return years;
}

}  // namespace kez
