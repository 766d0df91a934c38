/*
 * Applies the user's options to one series at a time, in two steps that convert_series calls in
 * turn. The first narrows the span of years, tests it and only then cuts the values; the second
 * changes dates and values in a fixed order: constants, spline, autoregression, skewness,
 * normalizing, degrees. The object keeps references to the console and the options, so both must
 * outlive it.
 */
#include "utility/conversion/manipulations.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "files/coded_values.hpp"
#include "files/monthly_table.hpp"
#include "files/series_lines.hpp"
#include "numeric/autoregression.hpp"
#include "numeric/spline.hpp"
#include "numeric/sums.hpp"
#include "numeric/transforms.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "utility/conversion/shape.hpp"

namespace kez::conversion {
namespace {

constexpr float kCelsiusPerFahrenheit = 0.5555556F;
constexpr float kFreezingPoint = 32;

void require_finite(const Series& series) {
  if (!all_finite(series.values)) {
    fail(">> The options make the values of " + named(series) + " too large to compute with");
  }
}

/// Replaces each value by what `change` makes of it, but for the codes of missing months and of
/// absent rings.
template <class Change>
void change_values(Series& series, Change change) {
  for (std::size_t at = 0; at < series.values.size(); ++at) {
    float& value = series.values[at];
    if (!is_missing(value) && !series.is_absent_ring(at)) value = change(value);
  }
  require_finite(series);
}

// The neutral pair 1 and 0 leaves the series untouched. With x = 10, XF = 2 and AF = 3, adding
// first gives 26 and multiplying first gives 23.
void apply_constants(Series& series, const Options& options) {
  if (options.XF == 1 && options.AF == 0) return;
  change_values(series, [&](float x) {
    return options.Q4 == FirstOperation::add ? (x + options.AF) * options.XF
                                             : x * options.XF + options.AF;
  });
}

void convert_temperatures(Series& series, Degrees wanted) {
  if (wanted == Degrees::unchanged) return;
  change_values(series, [&](float x) {
    return wanted == Degrees::celsius ? (x - kFreezingPoint) * kCelsiusPerFahrenheit
                                      : x / kCelsiusPerFahrenheit + kFreezingPoint;
  });
}

// These options compute from the series as a whole, where the code of a missing month or an absent
// ring would count as data. Constants and degrees go value by value and step over the codes.
bool needs_every_value(const Options& options) {
  return options.QSP != SplineResult::none || options.QAR || options.QN || options.QSK;
}

/// The length of a span, negative when a cut has gone past its other end.
std::int64_t signed_length(YearSpan span) {
  return std::int64_t{span.last} - span.first + 1;
}

/// Keeps the values from position `first` up to `end`, and their counts.
void keep_positions(Series& series, int first, int end) {
  const auto keep = [&](auto& elements) {
    if (elements.empty()) return;
    // The tail goes first, since erasing the front would shift the position that `end` refers to.
    // A list that is not empty must hold at least `end` elements.
    elements.erase(elements.begin() + end, elements.end());
    elements.erase(elements.begin(), elements.begin() + first);
  };
  keep(series.values);
  keep(series.counts);
  keep(series.absent_rings);
}

template <class Element>
void drop_first(std::vector<Element>& elements, int count) {
  elements.erase(elements.begin(), elements.begin() + std::min(count, length(elements)));
}

}  // namespace

Manipulations::Manipulations(Console& console, const Options& options, Target target)
    : console_(console),
      options_(options),
      values_per_year_(target == Target::monthly ? kMonths : 1) {}

bool Manipulations::cut_and_test(Series& series) const {
  const auto& [first_kept, last_kept] = options_.JYT;
  const YearSpan whole = span_of(series);
  YearSpan kept = whole;
  if (first_kept != 0 && kept.first < first_kept) {
    kept.first = first_kept;
    console_.write("(I19,2I6,' years, truncated at beginning')", kept.first, kept.last,
                   signed_length(kept));
  }
  if (last_kept != 0 && kept.last > last_kept) {
    kept.last = last_kept;
    console_.write("(I19,2I6,' years, truncated at end')", kept.first, kept.last,
                   signed_length(kept));
  }

  // The tests see the span as already cut, so a cut can make a series fail them. A refused series
  // keeps all its values, as nothing is erased before this point.
  const auto& [starts_by, reaches] = options_.JYI;
  if (kept.empty() || (starts_by != 0 && kept.first > starts_by) ||
      (reaches != 0 && kept.last < reaches) || kept.years() < options_.NYI) {
    return false;
  }
  if (kept != whole) {
    // A year has `values_per_year_` values; an incomplete last one stays unless the end is cut.
    const int first = values_per_year_ * (kept.first - whole.first);
    // With twelve values a year, 30 values from 1950 count as 1950 to 1951. Starting at 1951 keeps
    // positions 12 to 29, the odd six included; ending at 1950 keeps 0 to 11.
    const int end =
        kept.last < whole.last ? first + values_per_year_ * kept.years() : series.years();
    keep_positions(series, first, end);
    series.first_year = kept.first;
  }
  return true;
}

bool Manipulations::transform(Series& series) const {
  // Both refusals come before the first change, so a refused series is left as it was.
  if (needs_every_value(options_)) {
    if (std::ranges::any_of(series.values, is_missing)) {
      complain(console_, named(series) + " has missing values, which options 10 to 13 cannot take");
      return false;
    }
    if (series.holds_absent_rings()) {
      complain(console_, named(series) + " has absent rings, which options 10 to 13 cannot take");
      return false;
    }
  }
  shift_years(series);
  apply_constants(series, options_);
  if (options_.QSP != SplineResult::none) fit_spline(series);
  const int months_lost = options_.QAR ? take_residuals(series) : 0;
  // A series that does not settle draws a message but still goes on to the new file.
  if (options_.QSK && !sku(console_, series.values)) {
    complain(console_, named(series) + ": skewness and kurtosis did not settle at zero");
  }
  if (options_.QN) {
    normts(console_, series.values);
    require_finite(series);
  }
  convert_temperatures(series, options_.QFC);
  // Put back only now, so that no step above computes with the codes. With an order of 2, a
  // monthly series gets two of them, and its third value is again a March.
  series.values.insert(series.values.begin(), months_lost, YMIS);
  return true;
}

YearSpan Manipulations::span_of(const Series& series) const {
  return YearSpan::starting(series.first_year, length(series.values) / values_per_year_);
}

void Manipulations::shift_years(Series& series) const {
  const int shift = options_.IYA;
  // The shift is tested by itself first, so that the sums are formed only from a shift of sensible
  // size.
  if (!is_possible_year(shift) || !is_possible_year(series.first_year + shift) ||
      !is_possible_year(series.last_year() + shift)) {
    fail(">> The number added to the dates gives " + named(series) + " impossible years");
  }
  series.first_year += shift;
}

void Manipulations::fit_spline(Series& series) const {
  std::vector<float> curve = spline(console_, series.values, options_.ZSP, 0.5F);
  if (options_.QSP == SplineResult::curve) {
    series.values = std::move(curve);
  } else {
    divser(console_, series.values, curve);
  }
  require_finite(series);
}

/// The first values have no residual. A yearly series then starts so much later; for a monthly
/// one, their number is returned, to be written as missing.
int Manipulations::take_residuals(Series& series) const {
  // Taken before armod shortens the values, since the span is counted from their number.
  YearSpan span = span_of(series);
  const int order = armod(series.values);
  require_finite(series);
  drop_first(series.counts, order);
  const bool is_yearly = values_per_year_ == 1;
  // An order of 3 moves a start of 1900 to 1903, both in the series and in the span shown.
  if (is_yearly) span.first = series.first_year += order;
  console_.write("(50X,'AR order',I3,I8,2I5)", order, span);
  return is_yearly ? 0 : order;
}

}  // namespace kez::conversion
