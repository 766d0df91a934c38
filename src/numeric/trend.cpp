#include "numeric/trend.hpp"

#include <cmath>
#include <utility>

#include "numeric/absent_ring.hpp"
#include "numeric/correlation.hpp"
#include "platform/numbers.hpp"

namespace kez {
namespace {

/// What `trend` leaves in place of each absent-ring code that it passed over. ZEN and CRN, which
/// let an absent ring enter their figures as a width just below 0, give it -0.006 before any fit.
constexpr float kLeftOutOfTrend = -0.01F;

struct RegressionSums {
  float count = 0;
  float x = 0;
  float y = 0;
  float xx = 0;
  float xy = 0;

  void add(float abscissa, float ordinate) {
    count += 1;
    x += abscissa;
    y += ordinate;
    xx += abscissa * abscissa;
    xy += abscissa * ordinate;
  }

  StraightLine line() const {
    if (count == 0) return {};
    const float scatter = xx - x * x / count;
    const float slope = scatter == 0 ? 0 : (xy - y * x / count) / scatter;
    return {slope, y / count - slope * x / count};
  }
};

/// The sums of a regression about the means, in double precision: with calendar years as x, sums
/// of squares in single precision keep too few digits.
struct CentredSums {
  double mean_x = 0;
  double mean_y = 0;
  double xx = 0;
  double yy = 0;
  double xy = 0;

  /// 0 where x does not vary.
  double slope() const { return xx > 0 ? xy / xx : 0; }

  StraightLine line() const {
    return {static_cast<float>(slope()), static_cast<float>(mean_y - slope() * mean_x)};
  }
};

/// Needs one pair at least.
CentredSums centred_sums(std::span<const float> x, std::span<const float> y) {
  CentredSums sums;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sums.mean_x += static_cast<double>(x[i]);
    sums.mean_y += static_cast<double>(y[i]);
  }
  sums.mean_x /= static_cast<double>(x.size());
  sums.mean_y /= static_cast<double>(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double dx = static_cast<double>(x[i]) - sums.mean_x;
    const double dy = static_cast<double>(y[i]) - sums.mean_y;
    sums.xx += dx * dx;
    sums.yy += dy * dy;
    sums.xy += dx * dy;
  }
  return sums;
}

/// `regression` of one pair or more, from their sums.
SimpleRegression regression_from(Console& console, std::span<const float> x,
                                 std::span<const float> y, const CentredSums& sums) {
  const int pairs = length(x);
  const StraightLine line = sums.line();
  if (pairs < 2) return {as_correl(console, pairs, kTooFewPairs), line};
  const double denominator = std::sqrt(sums.xx) * std::sqrt(sums.yy);
  if (is_constant(x) || is_constant(y) || !(denominator >= 1e-8)) {
    return {as_correl(console, pairs, std::nullopt), line};
  }
  return {static_cast<float>(sums.xy / denominator), line};
}

}  // namespace

StraightLine trend_line(std::span<const float> values) {
  RegressionSums sums;
  for (int i = 0; i < length(values); ++i) {
    if (!is_below_fehl(values[i])) sums.add(static_cast<float>(i + 1), values[i]);
  }
  return sums.line();
}

Trend trend(std::span<float> values) {
  Trend result{trend_line(values), std::vector<float>(values.size())};
  for (int i = 0; i < length(values); ++i) {
    result.fitted[i] = result.at(static_cast<float>(i + 1));
    if (is_below_fehl(values[i])) values[i] = kLeftOutOfTrend;
  }
  return result;
}

StraightLine trend2(std::span<const float> x, std::span<const float> y) {
  RegressionSums sums;
  for (int i = 0; i < length(x); ++i) sums.add(x[i], y[i]);
  return sums.line();
}

SimpleRegression regression(Console& console, std::span<const float> x, std::span<const float> y) {
  if (x.empty()) return {as_correl(console, 0, kTooFewPairs), {}};
  return regression_from(console, x, y, centred_sums(x, y));
}

RegressionResiduals regression_residuals(Console& console, std::span<const float> x,
                                         std::span<const float> y) {
  if (x.empty()) return {regression(console, x, y), {}};
  const CentredSums sums = centred_sums(x, y);
  const double slope = sums.slope();
  std::vector<float> left(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    left[i] = static_cast<float>((static_cast<double>(y[i]) - sums.mean_y) -
                                 slope * (static_cast<double>(x[i]) - sums.mean_x));
  }
  return {regression_from(console, x, y, sums), std::move(left)};
}

}  // namespace kez
