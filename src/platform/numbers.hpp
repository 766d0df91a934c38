#pragma once

#include <algorithm>
#include <iterator>

namespace kez {

/// The size of a container as an int, the type of years, counts and columns.
template <class Range>
constexpr int length(const Range& range) {
  return static_cast<int>(std::size(range));
}

/// The integer part of `value`. Any real is safe: results stop at ±2,000,000,000, too wide for
/// every field, and what is not a number gives the upper bound.
constexpr int integer_part(double value) {
  constexpr double kBound = 2e9;
  return static_cast<int>(value < kBound ? std::max(value, -kBound) : kBound);
}
constexpr int integer_part(float value) {
  return integer_part(static_cast<double>(value));
}

/// The nearest integer, halves away from zero; bounded like `integer_part`.
constexpr int nint(float value) {
  const auto exact = static_cast<double>(value);
  return integer_part(exact < 0 ? exact - 0.5 : exact + 0.5);
}

/// The remainder from 0 to `divisor` - 1, also for a negative value. The divisor is positive.
constexpr int floor_mod(int value, int divisor) {
  const int remainder = value % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}

/// The greatest multiple of `step` that is not above `value`. The step is positive.
constexpr int floor_to(int value, int step) {
  return value - floor_mod(value, step);
}

}  // namespace kez
