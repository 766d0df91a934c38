#pragma once

#include <array>
#include <span>

#include "platform/console.hpp"
#include "platform/text.hpp"

namespace kez {

/// The short description of a series.
struct Summary {
  float mean = 0;
  float minimum = 0;
  float maximum = 0;

  /// The mean over all pairs of neighbours of |2 (b - a)| / (a + b). A pair that sums to 0 counts
  /// as 0, and a series with a negative value has no sensitivity.
  float sensitivity = 0;

  float deviation = 0;  ///< standard deviation, with divisor N - 1
};

/// All 0 without values; one value has neither sensitivity nor deviation.
Summary stat1(std::span<const float> values);

/// The centre, spread and shape of a distribution.
struct Moments {
  int count = 0;
  float mean = 0;
  float median = 0;
  float variance = 0;   ///< with divisor N - 1
  float deviation = 0;  ///< its square root
  float variation = 0;  ///< deviation / mean; about 100 where the mean is too small for that
  float skewness = 0;   ///< corrected for a small sample; 0 without spread
  float kurtosis = 0;   ///< likewise, and less 3
};

/// The Ljung-Box test of whether a series is white noise.
struct Portmanteau {
  float q = 0;
  int degrees_of_freedom = 0;
  float probability = 0;  ///< of the tail in which Q lies; see `prob`
};

/// The full description of a series.
struct Statistics : Moments {
  static constexpr int kMostLags = 25;
  static constexpr int kPartialLags = 10;  ///< as many as any table shows

  float minimum = 0;
  float maximum = 0;
  float sensitivity = 0;
  float variance_trend = 0;  ///< see `trevar`

  // Lag 1 comes first. The lags up to a quarter of the count are computed, and the others are 0.
  std::array<float, kMostLags> autocorrelations{};
  std::array<float, kPartialLags> partial_autocorrelations{};
  Portmanteau portmanteau;  ///< over the lags that are computed

  /// False for a series too short to describe, of which only the count is known.
  bool has_figures() const { return count >= 2; }
};

/// Describes a series. The number of parameters already `fitted` to it is taken from the degrees
/// of freedom of the portmanteau test. Fewer than two values give a message and no figures.
Statistics stat2(Console& console, std::span<const float> values, int fitted = 0);

/// Prints the description as a block of lines with ten lags; nothing when it has no figures.
void write_statistics(const Statistics& statistics, int first_year, Output& report);

/// The description in one line, `STATLN`. Columns 1-14 and 108-132 are blank, for the caller to
/// fill. Without figures it shows the span alone.
Text<132> statistics_line(const Statistics& statistics, int first_year);

enum class StatisticsColumns { plain, with_detrending };

/// Prints an empty line and the three lines that head the columns of `statistics_line`. The first
/// of them begins with the `caption`.
void write_statistics_heading(Output& report, StatisticsColumns shown = StatisticsColumns::plain,
                              std::string_view caption = "");

/// The moments alone. One value is its own mean and median, and has no other figure.
Moments stat3(std::span<const float> values);

/// Prints the moments, one to a line.
void write_moments(const Moments& moments, Output& report);

/// The variance trend in percent: 100 times the slope, per year, of the distance from the mean.
float trevar(std::span<const float> values);

}  // namespace kez
