#include "multivar/components/analysis.hpp"

#include <cmath>
#include <numeric>

#include "numeric/sums.hpp"
#include "platform/stop.hpp"

namespace kez::components {
namespace {

/// The sums of the series, and those of the products of their departures from the means.
struct CoDeviations {
  std::vector<float> sums;
  Matrix products;  ///< the diagonal and the lower triangle
};

/// Each year adds what it departs from the means so far, which loses few digits.
CoDeviations co_deviations(std::span<const Series> all) {
  const int count = length(all);
  CoDeviations found{std::vector<float>(count), Matrix(count, count)};
  std::vector<float> departures(count);
  for (int t = 0; t < all.front().years(); ++t) {
    const auto years = static_cast<float>(t + 1);
    for (int i = 0; i < count; ++i) {
      found.sums[i] += all[i].values[t];
      departures[i] = years * all[i].values[t] - found.sums[i];
    }
    if (t == 0) continue;
    const float divisor = square(years) - years;
    for (int j = 0; j < count; ++j) {
      const std::span<float> products = found.products.column(j);
      const float departure = departures[j];
      for (int i = j; i < count; ++i) products[i] += departures[i] * departure / divisor;
    }
  }
  return found;
}

}  // namespace

Standardised standardise(std::span<const Series> all) {
  const int count = length(all);
  const auto years = static_cast<float>(all.front().years());
  const CoDeviations found = co_deviations(all);
  Standardised result{Matrix(all.front().years(), count), Matrix(count, count)};
  std::vector<float> deviations(count);
  for (int i = 0; i < count; ++i) {
    deviations[i] = root_of_magnitude(found.products(i, i) / years);
    if (!std::isnormal(square(deviations[i]))) {
      fail(">> The values of series " + std::string(trimmed(all[i].identifier())) +
           " vary too much or too little to be analyzed");
    }
    const float mean = found.sums[i] / years;
    for (int t = 0; t < all[i].years(); ++t) {
      result.scores(t, i) = (all[i].values[t] - mean) / deviations[i];
    }
    for (int j = 0; j <= i; ++j) {
      result.correlations(i, j) = found.products(i, j) / years / (deviations[j] * deviations[i]);
    }
  }
  return result;
}

float sampling_factor(int years) {
  return std::sqrt(2 / static_cast<float>(years));
}

std::vector<Importance> judge(std::span<const float> eigenvalues, int years) {
  const int count = length(eigenvalues);
  std::vector<Importance> judged;
  float cumulative = 0;
  for (int k = 0; k < count; ++k) {
    const float value = eigenvalues[k];
    const float percent = value * 100 / static_cast<float>(count);
    cumulative += percent;
    float broken_stick = 0;
    for (int i = k + 1; i <= count; ++i) broken_stick += 1 / static_cast<float>(i);
    // The departures of N years from their means have a rank of N - 1 at most, so from the N-th
    // on the eigenvalues are 0 but for rounding, and two of them are never told apart.
    const bool both_beyond_rank = k >= years;  // this one and the one before it
    const bool distinct =
        k > 0 && !both_beyond_rank &&
        value <= eigenvalues[k - 1] - (value + eigenvalues[k - 1]) * sampling_factor(years);
    judged.push_back({value, percent, cumulative, broken_stick, distinct});
  }
  return judged;
}

bool turn_positive(std::span<float> weights) {
  if (std::accumulate(weights.begin(), weights.end(), 0.0F) >= 0) return false;
  for (float& weight : weights) weight = -weight;
  return true;
}

}  // namespace kez::components
