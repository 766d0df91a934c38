/*
 * Computes the indices of a single year from its twelve temperatures and precipitations, without
 * any state between calls. Annual formulas divide a total by a mean temperature, while the monthly
 * sums share one loop that turns a result that is not finite into an empty index.
 */
#include "climate/aridity/indices.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "numeric/sums.hpp"

namespace kez::ari {
namespace {

// Ordered from wet to dry, with one name more than there are bounds, since the number of bounds
// above an index selects the name.
constexpr std::array<std::string_view, 6> kMoistureClasses = {
    "HYPERHUMID", "HUMID", "SUBHUMID-HUMID", "SUBHUMID-DRY", "SEMIARID", "ARID"};

/// The lower bounds of all classes but the last: the P-E indices that answer to the moisture
/// indices 100, 20, 0, -20 and -40.
constexpr std::array<float, 5> ITIPOH = {128, 64, 48, 32, 16};

/// The temperature plus `offset`; where that is 0, plus `fallback` instead.
float divisor(float temperature, float offset, float fallback) {
  // With an offset of 10 and a fallback of 9.9, a temperature of -10 gives about -0.1 instead of
  // 0.
  return temperature + (temperature == -offset ? fallback : offset);
}

/// The sum of `term(temperature, precipitation)` over the months; empty unless it is a number.
template <class Term>
Index sum_over(Weather year, Term term) {
  float sum = 0;
  for (std::size_t at = 0; at < year.temperatures.size(); ++at) {
    sum += term(year.temperatures[at], year.precipitations[at]);
  }
  // A single month that yields NaN or infinity spoils the sum, and so empties the whole year.
  return std::isfinite(sum) ? Index(sum) : std::nullopt;
}

}  // namespace

float mean_temperature(Weather year) {
  return mean_of(year.temperatures);
}

float total_precipitation(Weather year) {
  // The float start value keeps the fractions; an integer 0 would make the running sum an integer.
  return std::accumulate(year.precipitations.begin(), year.precipitations.end(), 0.0F);
}

Index lang(Weather year) {
  return quotient(total_precipitation(year), divisor(mean_temperature(year), 0, 0.2F));
}

Index de_martonne(Weather year) {
  return quotient(0.1F * total_precipitation(year), divisor(mean_temperature(year), 10, 9.9F));
}

Index de_martonne_monthly(float temperature, float precipitation) {
  return quotient(1.2F * precipitation, divisor(temperature, 10, 9.9F));
}

Index emberger(Weather year) {
  constexpr float kFreezingPoint = 273;
  const float warmest = std::ranges::max(year.temperatures) + kFreezingPoint;
  const float coolest = std::ranges::min(year.temperatures) + kFreezingPoint;
  // The freezing point cancels in the difference and matters only in the mean. With 25 and 5
  // degrees and 600 mm this is 600000 / (288 * 20), about 104.
  return quotient(1000 * total_precipitation(year),
                  (warmest + coolest) * 0.5F * (warmest - coolest));
}

Index precipitation_ratio(Weather year) {
  return sum_over(year, [](float temperature, float precipitation) {
    return 1.64F * precipitation / divisor(temperature, 12.2F, 12.1F);
  });
}

Index precipitation_effectiveness(Weather year) {
  const Index sum = sum_over(year, [](float temperature, float precipitation) {
    // The floor of -2 degrees keeps this at 18.4 or more, so only a negative precipitation makes
    // the base negative, and its power NaN.
    const float fahrenheit_less_10 = 1.8F * std::max(temperature, -2.0F) + 22;
    return 11.5F * std::pow(0.03937F * precipitation / fahrenheit_less_10, 1.11111F);
  });
  return sum ? Index(10 * *sum) : std::nullopt;
}

Index heat_index(Weather year) {
  return sum_over(year, [](float temperature, float /*precipitation*/) {
    // Without the floor at 0, one month of frost would give NaN and empty the index.
    return std::pow(std::max(temperature, 0.0F) / 5, 1.514F);
  });
}

Index thermal_efficiency(Weather year) {
  const Index sum = sum_over(
      year, [](float temperature, float /*precipitation*/) { return temperature * 1.8F * 0.25F; });
  // Only the total is held at 0, so cold months still offset warm ones.
  return sum ? Index(std::max(0.0F, *sum)) : std::nullopt;
}

std::string_view moisture_class(float effectiveness) {
  // An index of 50 lies below 128 and 64, which selects entry 2, SUBHUMID-HUMID. An index equal to
  // a bound belongs to the wetter class.
  return kMoistureClasses[std::ranges::count_if(
      ITIPOH, [&](float bound) { return bound > effectiveness; })];
}

}  // namespace kez::ari
