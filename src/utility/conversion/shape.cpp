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

/// Gives the values the mean and the standard deviation of `wanted`. False when a power has left
/// them without spread, or too large to compute with.
bool rescale(Console& console, std::span<float> values, const Moments& wanted) {
  const float deviation = normts(console, values, 1).deviation;
  for (float& value : values) value = value * wanted.deviation + wanted.mean;
  return std::isnormal(deviation) && all_finite(values);
}

/// Each correction takes its power from the shape that the values have now, and gives them back
/// the mean and the standard deviation that the series came with, `own`.
bool correct_kurtosis(Console& console, std::span<float> values, float kurtosis,
                      const Moments& own) {
  normts(console, values);
  const float exponent = std::max(0.2F, 1 - kurtosis / 4);
  for (float& z : values) z = std::copysign(std::pow(std::abs(z), exponent), z);
  return rescale(console, values, own);
}

bool correct_skewness(Console& console, std::span<float> values, float skewness, const Moments& own,
                      std::span<const float> original) {
  normts(console, values);
  const float lowest = std::ranges::min(values);
  for (float& z : values) z = std::pow(z - lowest + 1, 1 - skewness);
  if (!rescale(console, values, own)) return false;

  // A negative power has turned the series upside down.
  if (correl(console, values, original) < 0) {
    for (float& value : values) value = 2 * own.mean - value;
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
      if (!correct_kurtosis(console, values, moments.kurtosis, at_first)) break;
      moments = stat3(values);
    }
    if (std::abs(moments.skewness) > TOL) {
      if (!correct_skewness(console, values, moments.skewness, at_first, original)) break;
      moments = stat3(values);
    }
    if (misshape(moments) < least_misshape) {
      least_misshape = misshape(moments);
      best = values;
    }
  }
  values = best;
  return least_misshape <= TOL;
}

}  // namespace kez::conversion
