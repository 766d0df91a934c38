#include "utility/conversion/shape.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "numeric/correlation.hpp"
#include "numeric/statistics.hpp"
#include "numeric/sums.hpp"
#include "numeric/transforms.hpp"

namespace kez::conversion {
namespace {

constexpr float TOL = 0.0004F;
constexpr int kMostPasses = 200;

float misshape(const Moments& moments) {
  return std::max(std::abs(moments.skewness), std::abs(moments.kurtosis));
}

/// Gives the values the mean and the spread of `wanted`. False when a power has left them without
/// spread, or too large to compute with.
bool rescale(Console& console, std::span<float> values, const Moments& wanted, int lost = 0) {
  const float deviation = normts(console, values, lost).deviation;
  for (float& value : values) value = value * wanted.deviation + wanted.mean;
  return std::isnormal(deviation) && all_finite(values);
}

bool correct_kurtosis(Console& console, std::span<float> values, const Moments& moments) {
  normts(console, values);
  const float exponent = std::max(0.2F, 1 - moments.kurtosis / 4);
  for (float& z : values) z = std::copysign(std::pow(std::abs(z), exponent), z);
  return rescale(console, values, moments);
}

bool correct_skewness(Console& console, std::span<float> values, const Moments& moments,
                      std::span<const float> original) {
  normts(console, values);
  const float lowest = std::ranges::min(values);
  for (float& z : values) z = std::pow(z - lowest + 1, 1 - moments.skewness);
  if (!rescale(console, values, moments)) return false;

  // A negative power has turned the series upside down.
  if (correl(console, values, original) < 0) {
    for (float& value : values) value = 2 * moments.mean - value;
  }
  return true;
}

}  // namespace

bool sku(Console& console, std::vector<float>& values) {
  const std::vector<float> original = values;
  const Moments at_first = stat2(console, values);
  std::vector<float> best = values;
  float least_misshape = misshape(at_first);

  Moments moments = at_first;
  for (int pass = 0; pass < kMostPasses && misshape(moments) > TOL; ++pass) {
    if (std::abs(moments.kurtosis) > TOL) {
      if (!correct_kurtosis(console, values, moments)) break;
      moments = stat3(values);
    }
    if (std::abs(moments.skewness) > TOL) {
      if (!correct_skewness(console, values, moments, original)) break;
      moments = stat3(values);
    }
    if (misshape(moments) < least_misshape) {
      least_misshape = misshape(moments);
      best = values;
    }
  }
  values = best;
  if (least_misshape <= TOL) return true;
  if (!rescale(console, values, at_first, 1)) values = original;
  return false;
}

}  // namespace kez::conversion
