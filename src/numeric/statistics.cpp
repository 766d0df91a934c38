/*
 * Works out the figures that describe a series and lays them out as text. One pass gathers the
 * sums, the range and the sensitivity; a second, about the mean from those sums, gives skewness
 * and kurtosis. The full description adds the trend in spread and the autocorrelations, from which
 * the portmanteau test follows. The printing functions take finished results and derive little
 * more than the last year and the confidence limits.
 */
#include "numeric/statistics.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/autocorrelation.hpp"
#include "numeric/probability.hpp"
#include "numeric/sorting.hpp"
#include "numeric/sums.hpp"
#include "numeric/trend.hpp"

namespace kez {
namespace {

// The formats in `write_statistics` repeat this number as 10F8.3, so they must change with it.
constexpr int kPrintedLags = 10;
static_assert(kPrintedLags <= Statistics::kPartialLags);

/// What one pass over a series finds.
struct Survey {
  Sums sums;
  float minimum;
  float maximum;
  float sensitivity;
};

/// For two values or more.
Survey survey_of(std::span<const float> values) {
  Sums sums{static_cast<float>(values.size()), values[0], square(values[0])};
  float minimum = values[0];
  float maximum = values[0];
  float changes = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    const float value = values[i];
    sums.sum += value;
    sums.squares += square(value);
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
    const float pair = values[i - 1] + value;
    // In a series without negative values a pair sums to 0 only if both are 0. A negative value
    // can spoil this sum, which is then dropped at the return. The values 1 and 3 give 4 / 4 = 1.
    if (pair != 0) changes += std::abs(2 * (value - values[i - 1])) / pair;
  }
  // Equal extremes prove the series constant, so `scatter` gives exactly 0 and not a remnant of
  // rounding.
  sums.constant = minimum == maximum;
  return {sums, minimum, maximum, minimum < 0 ? 0 : changes / (sums.count - 1)};
}

/// All but the coefficient of variation, for two values or more.
Moments moments_of(std::span<const float> values, const Sums& sums) {
  const float n = sums.count;
  Moments moments{.count = length(values), .mean = sums.mean(), .median = median(values)};
  moments.variance = sums.scatter() / (n - 1);
  moments.deviation = root_of_magnitude(moments.variance);

  const float spread = root_of_magnitude(sums.scatter() / n);
  // Tests the fourth power, the smallest divisor below, because it underflows long before the
  // spread does: a spread of 1e-12 is not 0, but its fourth power is. Skewness and kurtosis then
  // stay 0.
  if (square(square(spread)) == 0) return moments;
  float cubes = 0;
  float fourths = 0;
  for (const float value : values) {
    const float departure = value - moments.mean;
    cubes += square(departure) * departure;
    fourths += square(square(departure));
  }
  // The factors would divide by 0 at two values here, and at two or three in the next line. A
  // kurtosis factor of 0 leaves the kurtosis at -3.
  const float skewness_factor = n < 3 ? 0 : std::sqrt((n - 1) * n) / (n - 2) * (8.5F / n + 1);
  const float kurtosis_factor = n < 4 ? 0 : n * n * (n + 1) / ((n - 2) * (n - 1) * (n - 3));
  moments.skewness = cubes / n / (square(spread) * spread) * skewness_factor;
  moments.kurtosis = fourths / n / square(square(spread)) * kurtosis_factor - 3;
  return moments;
}

// Q is n (n + 2) times the sum of r^2 / (n - lag), so the lags must stay below the count. One lag
// of 0.2 in 100 values gives 10200 * 0.04 / 99, about 4.12. Each fitted parameter costs one degree
// of freedom.
Portmanteau ljung_box(std::span<const float> correlations, int count, int fitted) {
  float sum = 0;
  for (int lag = 1; lag <= length(correlations); ++lag) {
    sum += square(correlations[lag - 1]) / static_cast<float>(count - lag);
  }
  const auto n = static_cast<float>(count);
  const float q = n * (n + 2) * sum;
  const int freedom = length(correlations) - fitted;
  return {q, freedom, prob(Distribution::chi_square, q, freedom)};
}

/// Twice the standard error of each autocorrelation, were those of the later lags 0.
std::array<float, kPrintedLags> confidence_limits(const Statistics& statistics) {
  const float root_count = std::sqrt(static_cast<float>(statistics.count));
  std::array<float, kPrintedLags> limits{};
  float earlier = 0;
  for (int i = 0; i < kPrintedLags; ++i) {
    // Uses the lags before this one only, so the square is added afterwards. With 100 values the
    // first limit is 0.2; a first autocorrelation of 0.5 widens the second to 2 * sqrt(1.5) / 10,
    // about 0.245.
    limits[i] = 2 * std::sqrt(1 + 2 * earlier) / root_count;
    earlier += square(statistics.autocorrelations[i]);
  }
  return limits;
}

// Distances are never negative, so `trend_line` takes none of them for an absent-ring code.
// Distances of 1, 2 and 3 have slope 1 and give 100.
float variance_trend(std::span<const float> values, float mean) {
  std::vector<float> distances(values.size());
  std::transform(values.begin(), values.end(), distances.begin(),
                 [mean](float value) { return std::abs(value - mean); });
  return trend_line(distances).slope * 100;
}

}  // namespace

Summary stat1(std::span<const float> values) {
  if (values.empty()) return {};
  if (values.size() == 1) return {.mean = values[0], .minimum = values[0], .maximum = values[0]};
  const auto [sums, minimum, maximum, sensitivity] = survey_of(values);
  // Rounding can take this below 0, hence the root of the magnitude. The values 1, 2 and 3 give
  // (14 - 2 * 6) / 2 = 1.
  const float variance = (sums.squares - sums.mean() * sums.sum) / (sums.count - 1);
  return {sums.mean(), minimum, maximum, sensitivity,
          sums.constant ? 0 : root_of_magnitude(variance)};
}

Statistics stat2(Console& console, std::span<const float> values, int fitted) {
  const int count = length(values);
  if (count < 2) {
    console.write("(' >> Sbr STAT2: N =',I8)", count);
    return {{.count = count}};
  }
  const auto [sums, minimum, maximum, sensitivity] = survey_of(values);
  Statistics result{moments_of(values, sums), minimum, maximum, sensitivity,
                    variance_trend(values, sums.mean())};
  // Keeps the ratio to 8 at most: a mean of 1 with a deviation of 8 gives 8, and a mean of 0.9
  // gives 100.
  const bool mean_will_do = result.mean > 0 && result.mean >= result.deviation * 0.125F;
  result.variation = mean_will_do ? result.deviation / result.mean : 100;

  // It takes 100 values to reach all 25 lags, and 40 to fill the ten that are printed.
  const Autocorrelation lags =
      ftauto(values, std::min(Statistics::kMostLags, count / 4), Statistics::kPartialLags);
  std::copy(lags.correlations.begin(), lags.correlations.end(), result.autocorrelations.begin());
  std::copy(lags.partials.begin(), lags.partials.end(), result.partial_autocorrelations.begin());
  // Passes the computed lags and not the array in `result`, whose unused zeros would count as
  // degrees of freedom.
  result.portmanteau = ljung_box(lags.correlations, count, fitted);
  return result;
}

void write_statistics(const Statistics& statistics, int first_year, Output& report) {
  if (!statistics.has_figures()) return;
  report.write(
      "(/' Time span',3I6,' years  Mean',F9.3,'  Median',F9.3,'  Range',2F9.3,'  Mean sens',F9.3)",
      first_year, first_year + statistics.count - 1, statistics.count, statistics.mean,
      statistics.median, statistics.minimum, statistics.maximum, statistics.sensitivity);
  report.write(
      "(' Variance',F9.3,'  Std dev',F9.3,'  Coef of variation',F9.3,'  Skewness',F9.3,"
      "'  Kurtosis',F9.3)",
      statistics.variance, statistics.deviation, statistics.variation, statistics.skewness,
      statistics.kurtosis);
  report.write("(/' Autocorrelations, lags 1 to',I3,':',T34,10F8.3)", kPrintedLags,
               std::span(statistics.autocorrelations).first(kPrintedLags));
  report.write("(' Approx 95 pct confidence limits:',T34,10F8.3)", confidence_limits(statistics));
  report.write("(/' Partial autocorrelations:',T34,10F8.3)",
               std::span(statistics.partial_autocorrelations).first(kPrintedLags));
  const Portmanteau& test = statistics.portmanteau;
  report.write("(' Ljung-Box Portmanteau Q',F11.4,'  DF',I4,'  Prob',F7.4)", test.q,
               test.degrees_of_freedom, test.probability);
}

Text<132> statistics_line(const Statistics& statistics, int first_year) {
  // The fields take the arguments in order: 14 blanks, 18 columns of years, 42 for mean to
  // kurtosis, 8 for the variance trend, 18 for three partials and 7 for the probability, which
  // ends in column 107. The heading below is spaced to match.
  static constexpr Format kLine = "(14X,3I6,6F7.3,F8.4,3F6.2,F7.3)";
  const std::array years = {first_year, first_year + statistics.count - 1, statistics.count};
  if (!statistics.has_figures()) return formatted(kLine, years);
  return formatted(
      kLine, years, statistics.mean, statistics.median, statistics.sensitivity,
      statistics.deviation, statistics.skewness, statistics.kurtosis, statistics.variance_trend,
      std::span(statistics.partial_autocorrelations).first(3), statistics.portmanteau.probability);
}

void write_statistics_heading(Output& report, StatisticsColumns shown, std::string_view caption) {
  using Endings = std::array<std::string_view, 3>;
  constexpr Endings kDetrending = {"  Detrending", "    AR order", "  ----------"};
  // The first A takes the caption, and the other three end one line each.
  report.write(
      "(/1X,A,T49,'Mean    Std   Skew- Kurto-  Trend   Partial autocorr  L-Box',A/"
      "' Seq  Series     Interval  Years  Mean  Median   sens    dev',"
      "'   ness    sis  var %  Ord 1 Ord 2 Ord 3   Prob',A/"
      "' ---  --------  ---------- -----  ----- ------  -----  -----',"
      "'  ----- ------ ------- ----- ----- -----  -----',A)",
      caption, shown == StatisticsColumns::with_detrending ? kDetrending : Endings{"", "", ""});
}

Moments stat3(std::span<const float> values) {
  if (values.empty()) return {};
  if (values.size() == 1) return {.count = 1, .mean = values[0], .median = values[0]};
  Moments moments = moments_of(values, sums_of(values));
  // Unlike `stat2`, this accepts a negative mean, so the variation can be negative: mean -4 and
  // deviation 2 give -0.5. The test against 0 prevents 0 / 0 for a series of zeros.
  const bool mean_will_do = moments.mean != 0 && std::abs(moments.mean) >= moments.deviation * 0.5F;
  moments.variation = mean_will_do ? moments.deviation / moments.mean : 99.9999F;
  return moments;
}

void write_moments(const Moments& moments, Output& report) {
  report.write(
      "(/I9,' Years'/F9.3,' Mean'/F9.3,' Median'/F9.3,' Variance'/F9.3,' Std dev'/"
      "F9.3,' Coef of variation'/F9.3,' Skewness'/F9.3,' Kurtosis')",
      moments.count, moments.mean, moments.median, moments.variance, moments.deviation,
      moments.variation, moments.skewness, moments.kurtosis);
}

// No values give 0, since a line through no points has slope 0.
float trevar(std::span<const float> values) {
  return variance_trend(values, mean_of(values));
}

}  // namespace kez
