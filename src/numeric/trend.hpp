#pragma once

#include <span>
#include <vector>

#include "platform/console.hpp"

// Straight lines by least squares. Where the points fix no slope it is 0, and the intercept is
// the mean of the values, or 0 when there are none.

namespace kez {

struct StraightLine {
  float slope = 0;
  float intercept = 0;

  float at(float x) const { return slope * x + intercept; }
};

/// The line through a series against the positions 1 to N. Absent-ring codes, the values below
/// `FEHL` (-512), are left out.
StraightLine trend_line(std::span<const float> values);

struct Trend : StraightLine {
  std::vector<float> fitted;  ///< the line at every position
};

/// Fits `trend_line`, and replaces the absent-ring codes among the values by -0.01.
Trend trend(std::span<float> values);

/// The regression of y on x, which are of one length.
StraightLine trend2(std::span<const float> x, std::span<const float> y);

/// A correlation, and the line of y on x.
struct SimpleRegression {
  float correlation = 0;
  StraightLine line;
};

/// As `correl` and `trend2` would give them without rounding: the sums are taken about the means in
/// double precision, so that x may be calendar years. The correlation fails as `correl` does, with
/// its messages; the line is then still the line of y on x.
SimpleRegression regression(Console& console, std::span<const float> x, std::span<const float> y);

/// `regression`, and what its line leaves of each y, worked about the means in double precision so
/// that the residuals average 0 wherever x lies.
struct RegressionResiduals {
  SimpleRegression fit;
  std::vector<float> residuals;
};

RegressionResiduals regression_residuals(Console& console, std::span<const float> x,
                                         std::span<const float> y);

}  // namespace kez
