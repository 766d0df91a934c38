#pragma once

#include <limits>
#include <span>
#include <vector>

namespace kez {

/// How a series depends on its own past. Each list begins with lag 1.
struct Autocorrelation {
  std::vector<float> covariances;   ///< about the mean of the whole series, with divisor N
  std::vector<float> correlations;  ///< all 0 for a series without variance
  std::vector<float> partials;      ///< by the Durbin-Levinson recursion; 0 where it breaks down
};

/// The autocovariances and autocorrelations of the lags 1 to `lags`, and the partial
/// autocorrelations of as many of them as `partial_lags` says: those of the first lags do not
/// depend on the later ones, whose recursion costs the most.
Autocorrelation ftauto(std::span<const float> values, int lags,
                       int partial_lags = std::numeric_limits<int>::max());

}  // namespace kez
