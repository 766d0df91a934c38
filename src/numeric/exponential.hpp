#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/console.hpp"

namespace kez {

/// The growth curve A exp(-B t) + K, where t counts the years from 1.
struct ExponentialFit {
  float amplitude = 0;  ///< A
  float exponent = 0;   ///< B, per year; 0 when the fit is rejected
  float asymptote = 0;  ///< K
  int iterations = 0;
  float total = 0;  ///< the sum of the values
  std::vector<float> curve;

  /// False for a fit that rises, has no positive amplitude, or has an asymptote above 9999. Its
  /// curve is then the constant A + K.
  bool is_accepted() const { return exponent > 0; }
};

/// Fits the modified negative exponential. B is found by a step search, and A and K for each B by
/// least squares. The fit fails, with a message, on fewer than 20 values or after 34 iterations.
/// It fails silently when the first or the last ten values have no positive mean, or when the
/// exponential leaves the range of the arithmetic.
std::optional<ExponentialFit> nexpo(Console& console, std::span<const float> values);

/// Fills `decay` with exp(-exponent t) for t from 1, each argument rounded to single precision.
void fill_decay(float exponent, std::span<float> decay);

}  // namespace kez
