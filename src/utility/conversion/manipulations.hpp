#pragma once

#include "files/series.hpp"
#include "utility/conversion/options.hpp"

namespace kez::conversion {

/// Applies the options to one series after another. A series bound for target T has twelve values
/// to a year: it is cut and measured in whole years, and every value stays in its month.
class Manipulations {
 public:
  Manipulations(Console& console, const Options& options, Target target);

  /// Cuts the series to the years to keep. False when nothing is left, or too little for the
  /// length and the span that the options require.
  [[nodiscard]] bool cut_and_test(Series& series) const;

  /// Shifts the years and transforms the values; missing months and absent rings keep their
  /// codes. False, after a message, when an option needs a series without any. Stops the run when
  /// the years become impossible or the values too large.
  [[nodiscard]] bool transform(Series& series) const;

  /// The years of the series, counted in whole years of twelve values for target T.
  YearSpan span_of(const Series& series) const;

 private:
  void shift_years(Series& series) const;
  void fit_spline(Series& series) const;
  int take_residuals(Series& series) const;

  Console& console_;
  const Options& options_;
  int values_per_year_;
};

}  // namespace kez::conversion
