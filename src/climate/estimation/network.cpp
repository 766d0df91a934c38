/*
 * Reduces the records of the stations to one regional series. For each month, combine() first sets
 * the normals of the stations and then averages their departures year by year, with mean_over()
 * leaving out the stations that have nothing to give. The departures rest on the normals of the
 * same month, so the two steps cannot change places.
 */
#include "climate/estimation/network.hpp"

#include <vector>

#include "numeric/sums.hpp"

namespace kez::met {
namespace {

// At or below this deviation a month counts as constant, and departure_of() does not divide by it.
constexpr float kLeastDeviation = 0.0001F;

/// The mean of what `figure` gives for the stations, where it gives anything.
template <class Figure>
std::optional<float> mean_over(std::span<const Station> stations, Figure figure) {
  float sum = 0;
  float count = 0;
  for (const Station& station : stations) {
    if (const std::optional<float> value = figure(station)) {
      sum += *value;
      ++count;
    }
  }
  // An empty result is how combine() recognises a month that no station has.
  return quotient(sum, count);
}

std::optional<float> departure_of(const Station& station, int year, int month) {
  if (!station.table.span().contains(year)) return std::nullopt;
  const float value = station.table.at(year, month);
  if (is_missing(value)) return std::nullopt;
  const float distance = value - station.normals.means[month - 1].value_or(0);
  const float deviation = station.normals.deviations[month - 1].value_or(0);
  // A value of 70 with a mean of 50 and a deviation of 10 gives 2. If the deviation is practically
  // zero, the plain distance from the mean is returned.
  return deviation > kLeastDeviation ? distance / deviation : distance;
}

/// The regional departure of a month that no station has.
float stand_in(NoData QND, int year, int month, Console& console, Output& report) {
  const std::string notice =
      formatted("(A,I5,' No station has data; ',A)", month_name(month), year,
                QND == NoData::estimate ? "estimated as mean for the month at the station"
                                        : "values are set to missing (-999.9)");
  report.write("(/8X,A)", notice);
  if (QND == NoData::estimate) {
    console.write("(8X,A)", notice);
    // A departure of zero makes fill_gaps() arrive at the station's own mean, whereas YMIS makes
    // it leave the gap.
    return 0;
  }
  console.write("(3X,A)", notice);
  return YMIS;
}

}  // namespace

std::optional<Scale> scale_of_month(Console& console, const MonthlyTable& table, int month) {
  std::vector<float> values = table.column(month);
  std::erase_if(values, is_missing);
  if (values.empty()) return std::nullopt;
  return normts(console, values);
}

Region combine(std::span<Station> stations, NoData QND, Console& console, Output& report) {
  YearSpan years;
  for (const Station& station : stations) years = joined(years, station.table.span());
  Region region;
  region.stations = length(stations);
  region.departures.first_year = years.first;
  // Spans of 1950 to 1960 and 1955 to 1970 join to 21 years, or 252 values. Each of them is set in
  // the loops below.
  region.departures.values.resize(kMonths * years.years());

  for (int month = 1; month <= kMonths; ++month) {
    const int at = month - 1;
    for (Station& station : stations) {
      if (const auto scale = scale_of_month(console, station.table, month)) {
        station.normals.means[at] = scale->mean;
        station.normals.deviations[at] = scale->deviation;
      }
    }
    // Every station with data for the month weighs the same, however many years it has.
    region.normals.means[at] =
        mean_over(stations, [&](const Station& one) { return one.normals.means[at]; });
    region.normals.deviations[at] =
        mean_over(stations, [&](const Station& one) { return one.normals.deviations[at]; });

    for (int year = years.first; year <= years.last; ++year) {
      const auto mean =
          mean_over(stations, [&](const Station& one) { return departure_of(one, year, month); });
      region.departures.at(year, month) =
          mean ? *mean : stand_in(QND, year, month, console, report);
    }
  }
  return region;
}

}  // namespace kez::met
