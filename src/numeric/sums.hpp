#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

// A sum of the suite runs from the first value to the last, in single precision.

namespace kez {

template <class Real>
constexpr Real square(Real value) {
  return value * value;
}

/// Nothing when the divisor is 0, or when either number has overflowed.
inline std::optional<float> quotient(float dividend, float divisor) {
  if (divisor == 0 || !std::isfinite(divisor) || !std::isfinite(dividend / divisor))
    return std::nullopt;
  return dividend / divisor;
}

/// Nothing where the quotient is nothing.
inline std::optional<float> percent_of(float part, float whole) {
  return quotient(100 * part, whole);
}

inline bool all_finite(std::span<const float> values) {
  return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

/// 0 when there are no values.
inline float mean_of(std::span<const float> values) {
  float sum = 0;
  for (const float value : values) sum += value;
  return values.empty() ? 0 : sum / static_cast<float>(values.size());
}

/// Whether all values are equal, which their rounded sums cannot be trusted to show.
inline bool is_constant(std::span<const float> values) {
  return std::ranges::adjacent_find(values, std::not_equal_to()) == values.end();
}

/// The count, the sum and the sum of squares of some values.
struct Sums {
  float count = 0;
  float sum = 0;
  float squares = 0;
  bool constant = false;

  float mean() const { return sum / count; }

  /// The sum of squares about the mean, which rounding can leave a little below 0.
  float scatter() const { return constant ? 0 : squares - count * square(mean()); }
};

inline Sums sums_of(std::span<const float> values) {
  Sums sums{.count = static_cast<float>(values.size()), .constant = is_constant(values)};
  for (const float value : values) {
    sums.sum += value;
    sums.squares += square(value);
  }
  return sums;
}

/// The square root of what should not be negative, but may be through rounding.
inline float root_of_magnitude(float value) {
  return std::sqrt(std::abs(value));
}

/// For each lag k below Lags, the sum of x[t] y[t + k] over all of x; so y must be longer than x
/// by Lags - 1. The sums advance side by side, each in its own order.
template <int Lags>
std::array<float, Lags> lagged_products(std::span<const float> x, std::span<const float> y) {
  std::array<float, Lags> sums{};
  for (std::size_t t = 0; t < x.size(); ++t) {
    for (int lag = 0; lag < Lags; ++lag) sums[lag] += x[t] * y[t + lag];
  }
  return sums;
}

}  // namespace kez
