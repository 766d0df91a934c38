/*
 * Turns measured ring widths into the standardised forms in which series are compared.
 * `read_dated` sends each series through `add_dated`, which adds to the three lists of a
 * `Collection` at the same index, while `read_undated` keeps just the filtered form. `forms_of`
 * derives both forms again from a detrended series. The order of steps matters: absent-ring codes
 * are replaced first, then come detrending, the autoregressive model, logarithms and
 * standardising.
 */
#include "ringwidth/crossdating/filtering.hpp"

#include <cmath>
#include <utility>

#include "numeric/autoregression.hpp"
#include "numeric/correlation.hpp"
#include "numeric/spline.hpp"
#include "numeric/transforms.hpp"
#include "ringwidth/crossdating/diagnostics.hpp"
#include "ringwidth/measurements.hpp"
#include "ringwidth/variance_stabilisation.hpp"

namespace kez::zen {
namespace {

constexpr int kStabilisingRigidity = 32;
constexpr int kShortestModelled = 8;
constexpr float kLogarithmFactor = 0.3333F;

/// The splines of the first step, kept from series to series.
struct Smoothing {
  explicit Smoothing(const Options& options)
      : trend(static_cast<float>(options.NSPL), 0.5F), spread(kStabilisingRigidity, 0.5F) {}

  Spline trend;
  Spline spread;  ///< for the variance stabilisation
};

void detrend(Console& console, Series& series, const Options& options, Smoothing& smoothing) {
  if (is_chronology(series)) return;
  // Without a spline the series is only standardised, and the variance stabilisation is left out
  // too.
  if (options.NSPL < 1) {
    normts(console, series.values, 0);
    return;
  }
  divser(console, series.values, smoothing.trend.fit(console, series.values));
  varsta(console, series.values, smoothing.spread);
}

/// Returns the order of the model; 0 when there is none.
int prewhiten(Series& series, const Options& options) {
  // A series of fewer than 8 years passes through unchanged, with order 0.
  if (!options.QAUTO || is_chronology(series) || series.years() < kShortestModelled) return 0;
  ArModel model = mempr(series.values);
  // The first year stays as it is, so the residuals must match the old values year for year.
  series.values = std::move(model.residuals);
  return model.order();
}

void take_logarithms(Series& series, const Options& options) {
  if (options.QLOG && !is_chronology(series)) logtr(series.values, kLogarithmFactor);
}

Series unfiltered_form(Console& console, Series series, const Options& options) {
  take_logarithms(series, options);
  normts(console, series.values, 0);
  return series;
}

// Works on its own copy, and the model must come before the logarithms. The order that `prewhiten`
// returns is not needed here.
Series filtered_form(Console& console, Series series, const Options& options) {
  prewhiten(series, options);
  return unfiltered_form(console, std::move(series), options);
}

Series to_four_decimals(Series series) {
  for (float& value : series.values) {
    value = static_cast<float>(std::rint(static_cast<double>(value) * 1e4) / 1e4);
  }
  return series;
}

// The autocorrelation pairs each value with the next: 1, 2, 3 give (1, 2) and (2, 3). There must
// be at least one value, because `size() - 1` is unsigned.
Figures figures_of(Console& console, std::span<const float> values) {
  return {stat1(values), correl(console, values.first(values.size() - 1), values.subspan(1))};
}

std::vector<int> absent_years(const Series& series) {
  std::vector<int> years;
  for (int year = series.first_year; year <= series.last_year(); ++year) {
    if (series.at(year) == 0 || is_below_fehl(series.at(year))) years.push_back(year);
  }
  return years;
}

void add_dated(Console& console, Series series, const Options& options, Smoothing& smoothing,
               Collection& collection) {
  DatedSeries& dated = collection.series.emplace_back();
  // Both lists of years must be taken before `replace_absent_codes` changes the values they are
  // recognised by.
  dated.absent_years = absent_years(series);
  dated.zero_years = outabs(series);
  replace_absent_codes(series);
  console.write("(I4,1X,A,I6,' years')", length(collection.series), series.identifier(),
                series.years());
  dated.as_read = figures_of(console, series.values);

  detrend(console, series, options, smoothing);
  // Only this stored copy is rounded; the two forms for the master continue from the unrounded
  // values.
  dated.detrended = to_four_decimals(series);
  collection.unfiltered.push_back(unfiltered_form(console, series, options));

  // These are the steps of `filtered_form`, written out so that the order can be kept and the
  // figures taken before standardising levels the mean and spread.
  dated.order = prewhiten(series, options);
  take_logarithms(series, options);
  dated.filtered = figures_of(console, series.values);
  normts(console, series.values, 0);
  collection.filtered.push_back(std::move(series));
}

}  // namespace

Collection read_dated(KeptReading& reading, const Options& options, RingDoubts& doubts) {
  Collection collection;
  RingSource source(reading, doubts);
  Smoothing smoothing(options);
  while (auto series = source.next()) {
    add_dated(reading.file().console(), std::move(*series), options, smoothing, collection);
  }
  return collection;
}

std::vector<Series> read_undated(DataFile& file, const Options& options, RingDoubts& doubts) {
  std::vector<Series> undated;
  RingSource source(file, doubts);
  Smoothing smoothing(options);
  while (auto series = source.next()) {
    replace_absent_codes(*series);
    detrend(file.console(), *series, options, smoothing);
    undated.push_back(to_four_decimals(filtered_form(file.console(), *series, options)));
  }
  return undated;
}

Forms forms_of(Console& console, const Series& detrended, const Options& options) {
  return {unfiltered_form(console, detrended, options), filtered_form(console, detrended, options)};
}

}  // namespace kez::zen
