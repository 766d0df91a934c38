/*
 * Measures how far each month's rainfall departs from its mean and prints a running drought index,
 * year by year, for a range of months chosen at the console. The negative departures of all years
 * are first added into twelve monthly deficits, which go into the report before the range is asked
 * for. The deficits then give one fitted line for the range, and each year's running sum is
 * divided by that line at the same position.
 */
#include "climate/aridity/drought.hpp"

#include <algorithm>
#include <vector>

#include "numeric/sums.hpp"
#include "numeric/trend.hpp"
#include "shell/prompts.hpp"

namespace kez::ari {
namespace {

constexpr int kLongestRange = 2 * kMonths;

// With a mean of 50, a deviation of 20 and 40 mm of rain the result is -50. A month whose rainfall
// never varies has no deviation to divide by and counts as normal.
float departure(const Climate& climate, int year, int month) {
  const Summary& normal = climate.rainfall[month - 1];
  if (normal.deviation == 0) return 0;
  return (climate.precipitation.at(year, month) - normal.mean) * 100 / normal.deviation;
}

ByMonth<float> deficits_of(const Climate& climate) {
  ByMonth<float> deficits{};
  for (int month = 1; month <= kMonths; ++month) {
    for (int year = climate.years.first; year <= climate.years.last; ++year) {
      deficits[month - 1] += std::min(departure(climate, year, month), 0.0F);
    }
  }
  return deficits;
}

// The deficits come by value because they are scaled here for printing, while the caller still
// needs them unscaled for the fitted line.
void show_rainfall(const Climate& climate, ByMonth<float> deficits, Console& console,
                   Output& report) {
  const auto means = climate.rainfall_row(&Summary::mean);
  const auto spread =
      std::array{climate.rainfall_row(&Summary::deviation), climate.rainfall_row(&Summary::minimum),
                 climate.rainfall_row(&Summary::maximum)};
  console.write(
      "(/' PREC  ',12(2X,A)//' Mean  ',12F5.1/' Stddev',12F5.1/' Minima',12F5.1/' Maxima',12F5.1)",
      kMonthNames, means, spread);
  for (float& deficit : deficits) deficit *= 10;
  report.write(
      "(/' PRECIP ',12(4X,A)/' Mean   ',12F7.1/' Deficit',12F7.0/' Std dev',12F7.1/"
      "' Minima ',12F7.1/' Maxima ',12F7.1)",
      kMonthNames, means, deficits, spread);
}

/// The calendar months of the range, which goes on from December to January of the same year.
std::vector<int> ask_months(Console& console) {
  while (true) {
    int first = geti(console, "First month to take");
    int last = geti(console, "Last  month to take");
    if (first == 0) first = 1;
    if (first >= 1 && first <= kLongestRange) {
      if (last == 0) last = first > kMonths ? 2 * kMonths : kMonths;
      // A last month before the first is moved on by a year: 11 and 2 become 11 to 14, which give
      // the months 11, 12, 1 and 2.
      if (last < first) last += kMonths;
      if (last >= first && last < first + kLongestRange) {
        std::vector<int> months;
        for (int number = first; number <= last; ++number) {
          months.push_back((number - 1) % kMonths + 1);
        }
        return months;
      }
    }
    complain(console, "Take 1 to 24 months, beginning with one of the months 1 to 24");
  }
}

// Positions count from 1, so deficits of -100 and -50 give the points (1, -100) and (2, -150).
StraightLine line_of_deficits(const ByMonth<float>& deficits, std::span<const int> months) {
  std::vector<float> positions;
  std::vector<float> sums;
  float sum = 0;
  for (const int month : months) {
    sum += deficits[month - 1];
    sums.push_back(sum);
    positions.push_back(static_cast<float>(sums.size()));
  }
  return trend2(positions, sums);
}

void write_indices(const Climate& climate, std::span<const int> months, StraightLine line,
                   Output& report) {
  std::vector<std::string_view> names;
  for (const int month : months) names.push_back(month_name(month));
  report.write("(/' BMI by year and month'/'  Year',(T7,12(4X,A)))", names);
  for (int year = climate.years.first; year <= climate.years.last; ++year) {
    std::vector<Index> indices;
    float sum = 0;
    for (const int month : months) {
      sum += departure(climate, year, month);
      // The size before the push, plus 1, is the position that the fit used for this month. A
      // running sum of -200 over a line value of -400 gives 800 / -400 = -2, so a dry year comes
      // out negative.
      indices.push_back(quotient(-4 * sum, line.at(static_cast<float>(indices.size() + 1))));
    }
    report.write("(I6,(T7,12F7.3))", year, indices);
  }
}

}  // namespace

void report_drought(const Climate& climate, Console& console, Output& report) {
  report.write("(/' Bhalme and Mooley Drought Index (BMI)'/)");
  const ByMonth<float> deficits = deficits_of(climate);
  show_rainfall(climate, deficits, console, report);
  const std::vector<int> months = ask_months(console);
  write_indices(climate, months, line_of_deficits(deficits, months), report);
}

}  // namespace kez::ari
