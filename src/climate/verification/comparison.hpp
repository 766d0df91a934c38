#pragma once

#include <optional>
#include <span>

#include "numeric/transforms.hpp"
#include "platform/console.hpp"

// How well an estimate E follows the actual values A, both in standard deviations of the actual
// values of the calibration period. A figure that is undefined is empty.

namespace kez::vfy {

/// Expresses values in the units of `calibration`, and returns the mean and standard deviation
/// that they had. If the calibration has no spread it says so, changes nothing and returns that.
Scale normax(Console& console, std::span<float> values, Scale calibration);

struct AdjustedCorrelation {
  float r = 0;
  float squared = 0;
  float adjusted_squared = 0;  ///< for the two parameters of a line; it can be negative
  float adjusted = 0;          ///< its root, with its sign
};

/// For three pairs or more; nothing when either series is constant.
std::optional<AdjustedCorrelation> hcorr(std::span<const float> x, std::span<const float> y);

/// The reduction of error, 1 - sum (A - E)^2 / sum A^2, and the three terms that add up to it.
struct ErrorReduction {
  float total = 0;
  float risk = 0;
  float drift = 0;
  float variance = 0;
};

/// The products A E of one sign.
struct Products {
  int count = 0;
  float sum = 0;
  float scatter = 0;  ///< the sum of squares about their mean

  std::optional<float> mean() const;
  std::optional<float> deviation() const;
};

struct Comparison {
  float actual_mean = 0;
  float estimated_mean = 0;
  float covariance = 0;
  std::optional<ErrorReduction> reduction;
  std::optional<AdjustedCorrelation> correlation;

  Products positive;
  Products negative;
  std::optional<float> ratio;  ///< of their sums
  std::optional<float> t;      ///< of the difference between the sizes of their means

  int agreements = 0;  ///< years in which both series rise, or both fall
  int disagreements = 0;
};

/// Compares the two series over a period of three years or more.
Comparison compare(std::span<const float> actual, std::span<const float> estimated);

/// What a period of so many years must reach for significance at the 5% level.
struct CriticalValues {
  float t;             ///< one-tailed
  float r;             ///< the correlation that goes with it
  float r_two_tailed;  ///< p = .975
};

/// For three years or more. The tables end at 202 years, and their last entry serves beyond.
CriticalValues critical_values(int years);

/// The most negative signs, among so many, that are significant; nothing when there are no signs.
std::optional<int> critical_signs(int signs);

}  // namespace kez::vfy
