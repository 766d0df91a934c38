#include "numeric/biweight.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/sorting.hpp"
#include "numeric/sums.hpp"

namespace kez {
namespace {

constexpr int kFewestToWeigh = 6;
constexpr int kMostIterations = 30;

struct WeightedSums {
  float weights = 0;
  float values = 0;
  float slopes = 0;   ///< of the influence function
  float squares = 0;  ///< of the weighted distances

  float mean() const { return weights == 0 ? 1e12F : values / weights; }
};

WeightedSums weigh(std::span<const float> sample, float estimate, float reach) {
  WeightedSums sums;
  for (const float value : sample) {
    const float distance = value - estimate;
    const float u_squared = square(distance / reach);
    if (!(u_squared <= 1)) continue;
    const float weight = square(1 - u_squared);
    sums.weights += weight;
    sums.values += value * weight;
    sums.slopes += (1 - 5 * u_squared) * (1 - u_squared);
    sums.squares += weight * square(distance) * weight;
  }
  return sums;
}

/// The median of the distances from the centre of a sample sorted from the largest value down. The
/// rounded distances fall as far as the centre and rise after it, so the median merges these two
/// runs from their small ends, and is the value that `median` selects. A NaN, which has no place
/// in an order, and a centre that is not finite leave it to `median`.
float median_distance(std::span<const float> sample, float centre) {
  const auto distance = [centre](float value) { return std::abs(value - centre); };
  if (!std::isfinite(centre) ||
      std::ranges::any_of(sample, [](float v) { return std::isnan(v); })) {
    std::vector<float> distances(sample.size());
    std::ranges::transform(sample, distances.begin(), distance);
    return median(distances);
  }
  const int count = length(sample);
  int falling = static_cast<int>(
      std::ranges::partition_point(sample, [centre](float v) { return v - centre >= 0; }) -
      sample.begin());
  int rising = falling--;
  const auto next_smallest = [&] {
    const bool from_falling =
        falling >= 0 && (rising == count || distance(sample[falling]) <= distance(sample[rising]));
    return distance(sample[from_falling ? falling-- : rising++]);
  };
  for (int place = 0; place < (count - 1) / 2; ++place) next_smallest();
  const float middle = next_smallest();
  return count % 2 == 1 ? middle : (middle + next_smallest()) * 0.5F;
}

/// Takes `result` from the median to the biweight mean, and returns the biweight variance.
float reweigh(std::span<const float> sample, float scale, RobustMean& result) {
  WeightedSums sums;
  float previous = 0;
  do {
    previous = result.mean;
    sums = weigh(sample, previous, 9 * scale);
    result.mean = sums.mean();
  } while (++result.iterations < kMostIterations && std::abs(result.mean - previous) >= 0.001F);

  const float divisor = (sums.slopes - 1) * sums.slopes;
  const auto count = static_cast<float>(sample.size());
  const float variance = divisor == 0 ? 0 : count * sums.squares / divisor;
  result.error = divisor == 0 ? 0 : root_of_magnitude(sums.squares / divisor);
  result.deviation = root_of_magnitude(variance);
  return variance;
}

}  // namespace

RobustMean biwgt(std::span<float> sample, MeanKind kind) {
  const int count = length(sample);
  if (count < 2) return {.mean = mean_of(sample), .arithmetic_mean = mean_of(sample)};
  rank(sample);
  const Sums sums = sums_of(sample);
  const float variance = sums.scatter() / (sums.count - 1);
  RobustMean result{sums.mean(), sums.mean(), root_of_magnitude(variance)};
  result.error = result.arithmetic_error = result.deviation / std::sqrt(sums.count);

  const float middle = (sample[(count - 1) / 2] + sample[count / 2]) * 0.5F;
  if (kind == MeanKind::arithmetic || middle <= 0) return result;
  result.mean = middle;
  const float scale = median_distance(sample, middle);
  if (scale <= 0) return result;

  if (count < kFewestToWeigh) {
    result.deviation = 1.5F * scale;
    result.error = result.deviation / std::sqrt(sums.count);
  } else {
    const float robust_variance = reweigh(sample, scale, result);
    if (variance != 0) result.percent = (1 - robust_variance / variance) * 100;
  }
  return result;
}

}  // namespace kez
