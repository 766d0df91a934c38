/*
 * Computes autocovariances in blocks of neighbouring lags over a centred copy of the series, then
 * derives everything else from them. `ftauto` takes lag 0 off the front as the variance, divides
 * the rest by it and hands the leading correlations to the recursion for the partials. Lags at or
 * beyond the length of the series come out as 0.
 */
#include "numeric/autocorrelation.hpp"

#include <algorithm>

#include "numeric/sums.hpp"
#include "platform/numbers.hpp"

namespace kez {
namespace {

/// From lag 0, the variance, up to `lags`.
std::vector<float> autocovariances(std::span<const float> values, int lags) {
  constexpr int kLagsAtOnce = 28;
  const int count = length(values);
  // The rounded mean of equal values may differ from them and leave a false variance, so a
  // constant series is centred on its own value.
  const float mean = count > 0 && is_constant(values) ? values[0] : mean_of(values);

  // Zeros after the last value let every lag run to the end without changing its sum.
  std::vector<float> padded(count + kLagsAtOnce);
  for (int t = 0; t < count; ++t) padded[t] = values[t] - mean;
  const std::span<const float> centred = padded;

  std::vector<float> covariances(lags + 1);
  for (int first = 0; first <= lags && first < count; first += kLagsAtOnce) {
    const auto sums =
        lagged_products<kLagsAtOnce>(centred.first(count - first), centred.subspan(first));
    for (int k = 0; k < kLagsAtOnce && first + k <= lags; ++k) {
      covariances[first + k] = sums[k] / static_cast<float>(count);
    }
  }
  return covariances;
}

// Element 0 is lag 1. Each pass extends the predictor of the previous order by one coefficient:
// correlations 0.5 and 0.25 give the partials 0.5 and (0.25 - 0.25) / (1 - 0.25) = 0.
std::vector<float> partial_autocorrelations(std::span<const float> correlations) {
  std::vector<float> partials(correlations.size());
  std::vector<float> coefficients(correlations.size());
  for (int order = 0; order < length(correlations); ++order) {
    float predicted = 0;
    float explained = 0;
    for (int i = 0; i < order; ++i) {
      predicted += correlations[order - 1 - i] * coefficients[i];
      explained += coefficients[i] * correlations[i];
    }
    const float partial = explained == 1 ? 0 : (correlations[order] - predicted) / (1 - explained);
    // Both ends are read before either is written, since each needs the other's old value; a
    // middle element meets itself and is written twice alike.
    for (int low = 0, high = order - 1; low <= high; ++low, --high) {
      const float old_low = coefficients[low];
      const float old_high = coefficients[high];
      coefficients[low] = old_low - partial * old_high;
      coefficients[high] = old_high - partial * old_low;
    }
    partials[order] = coefficients[order] = partial;
  }
  return partials;
}

}  // namespace

Autocorrelation ftauto(std::span<const float> values, int lags, int partial_lags) {
  Autocorrelation result{.covariances = autocovariances(values, std::max(lags, 0))};
  const float variance = result.covariances.front();
  result.covariances.erase(result.covariances.begin());
  result.correlations = result.covariances;
  for (float& value : result.correlations) value = variance == 0 ? 0 : value / variance;
  result.partials = partial_autocorrelations(
      std::span(result.correlations)
          .first(std::clamp(partial_lags, 0, length(result.correlations))));
  return result;
}

}  // namespace kez
