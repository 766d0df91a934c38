/*
 * Derives monthly weather from a tree-ring signal, year by year. The signal makes June and July
 * cooler and wetter when growth is high, and two random sequences add the rest: one with a fixed
 * seed, which repeats for each station, and one seeded by the station's number.
 */
#include "generator/synthetic_climate.hpp"

#include <array>
#include <cmath>

#include "generator/synthetic_site.hpp"

namespace kez::synthetic {
namespace {

constexpr std::array<float, kMonths> kUsualTemperature = {-2, -1, 3,  8, 12, 16,
                                                          18, 17, 14, 9, 3,  -1};
constexpr std::array<float, kMonths> kUsualPrecipitation = {48, 42, 50, 56, 70, 64,
                                                            52, 58, 54, 60, 62, 55};
constexpr int kRegionSeed = 1901;

}  // namespace

Station make_station(const Series& signal, YearSpan years, int number) {
  Station station = {{.first_year = years.first}, {.first_year = years.first}};
  int region = kRegionSeed;
  int local = number;
  for (const float growth : signal.within(years)) {
    // The logarithm of the signal spreads by about 0.2, hence the 5: a growth of 1.22 gives a
    // favour of about 1.
    const float favour = 5 * std::log(growth);  // in standard deviations
    for (int month = 1; month <= kMonths; ++month) {
      const bool matters = month == 6 || month == 7;
      // Drawn in every month, in this order, so that stations with the same first year get the
      // same regional weather.
      float warmth = normal(region);
      float wetness = normal(region);
      if (matters) {
        // The weights keep the variance near 1: 0.81 + 0.16 here, 0.49 + 0.49 for wetness.
        warmth = 0.9F * warmth - 0.4F * favour;
        wetness = 0.7F * wetness + 0.7F * favour;
      }
      warmth += 0.25F * normal(local);
      wetness += 0.35F * normal(local);
      station.temperature.values.push_back(kUsualTemperature[month - 1] + number + 1.3F * warmth);
      station.precipitation.values.push_back(kUsualPrecipitation[month - 1] *
                                             std::exp(0.4F * wetness - 0.1F * number));
    }
  }
  return station;
}

}  // namespace kez::synthetic
