#pragma once

#include <span>

namespace kez {

enum class MeanKind { arithmetic, biweight };

/// The centre of a sample, and how well it is known.
struct RobustMean {
  float mean = 0;
  float arithmetic_mean = 0;
  float deviation = 0;  ///< standard deviation
  float error = 0;      ///< standard error of `mean`
  float arithmetic_error = 0;
  int iterations = 0;
  float percent = 0;  ///< by how much the biweight variance lies below the arithmetic one
};

/// Sorts a sample from the largest to the smallest, and finds its mean.
///
/// Tukey's biweight starts from the median and gives a value the weight (1 - u^2)^2, where u is
/// its distance from the estimate in units of nine median absolute deviations, or no weight when u
/// is above 1. It is repeated, 30 times at most, until the estimate moves by less than 0.001.
///
/// A median that is not positive gives the arithmetic results. With fewer than six values, or a
/// median absolute deviation of 0, the mean is the median.
RobustMean biwgt(std::span<float> sample, MeanKind kind = MeanKind::biweight);

}  // namespace kez
