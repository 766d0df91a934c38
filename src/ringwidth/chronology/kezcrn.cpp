// CRN: builds the standard and the residual chronology of a site from its ring measurements.

#include <span>
#include <utility>
#include <vector>

#include "files/kept_reading.hpp"
#include "files/series_reader.hpp"
#include "files/spans.hpp"
#include "numeric/autoregression.hpp"
#include "platform/stop.hpp"
#include "ringwidth/chronology/detrending.hpp"
#include "ringwidth/chronology/options.hpp"
#include "ringwidth/chronology/outputs.hpp"
#include "ringwidth/chronology/robust_chronology.hpp"
#include "ringwidth/measurements.hpp"
#include "ringwidth/programs.hpp"
#include "ringwidth/variance_stabilisation.hpp"
#include "ringwidth/yearly_means.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace crn {
namespace {

/// What the series of a site contribute to the two chronologies.
struct Contributions {
  std::vector<Series> indices;
  std::vector<Series> residuals;
};

/// What CRN learns of the file before it asks its options.
struct Survey {
  YearSpan window;
  int series;
};

// Reads the whole file once before the options are asked: the window decides which chronology
// formats the menu may offer, and the number of series decides whether robust means are possible.
// A file without series ends the run here, before an output file is opened.
Survey survey(KeptReading& data) {
  const std::span<const Series> all = data.read_through();
  const YearSpan window = datdim(data.file().console(), all);
  if (all.empty()) fail(kNoSeries);
  return {window, length(all)};
}

// Works on the series in place, detrending first and stabilising second, so that the variance is
// evened out in the indices and not in the raw rings. When no curve is fitted, the stabilising
// works on the measurements themselves.
void turn_into_indices(Console& console, Series& series, const Options& options,
                       Detrender& detrender, Outputs& outputs) {
  if (options.detrending.fits_curves()) {
    Detrended detrended = detrender.fit(console, series.values);
    // Each step carries its own curve and indices, so two steps give two records. This comes
    // before the values are replaced, while the series still describes the measurements.
    for (const Step& step : detrended.steps) outputs.record(series, step);
    // Only the indices are moved out; the steps stay intact for the label of the last one below.
    series.values = std::move(detrended.indices);
    outputs.describe_detrended(series, detrended.steps.back().label);
  }
  if (options.stabilises(Stabilised::each_series)) {
    varsta(console, series.values, options.rigidity);
    mean1d(series.values);
    outputs.describe_stabilised(series);
  }
}

/// The indices without their persistence, from the first year that the model can predict.
Series residuals_of(Series series, Outputs& outputs) {
  // The order is also the number of years lost at the start: with order 2, indices from 1800 give
  // residuals from 1802. The series came by value, so the caller's indices keep their persistence.
  const int order = armod(series.values);
  series.first_year += order;
  mean1d(series.values);
  outputs.describe_residuals(series, order);
  return series;
}

Contributions take_series(KeptReading& data, const Options& options, Outputs& outputs) {
  Console& console = data.file().console();
  Contributions taken;
  RingDoubts doubts;
  RingSource source(data, doubts);
  Detrender detrender(options.detrending);
  for (int NSER = 1; auto series = source.next(); ++NSER) {
    // Codes for absent rings must go before the statistics and the curve fit, which would take
    // them for widths.
    replace_absent_codes(*series);
    console.write("(I4,1X,A,3I6,' years')", NSER, series->identifier(), series->span());
    outputs.describe_measurements(NSER, *series);
    turn_into_indices(console, *series, options, detrender, outputs);
    // Copies the series, so it must stay ahead of the move on the next statement.
    if (options.detrending.fits_curves()) taken.residuals.push_back(residuals_of(*series, outputs));
    taken.indices.push_back(std::move(*series));
  }
  doubts.say(data.file());
  data.file().close();
  // The later steps rely on at least one series: the site code is taken from the first.
  if (taken.indices.empty()) fail(kNoSeries);
  return taken;
}

/// A year that no series covers keeps the value 0, whatever the stabilising gave it.
void clear_uncovered(Series& chronology) {
  for (int i = 0; i < chronology.years(); ++i) {
    if (chronology.counts[i] == 0) chronology.values[i] = 0;
  }
}

/// Rescales a chronology by `mean1d` over the years that series cover; the others stay 0.
void rescale_covered(Series& chronology) {
  // Only covered years are gathered, so the zeros of gaps cannot pull the mean down. Counts of 3,
  // 0 and 2 give two values here, and the middle year is passed over when they are put back.
  std::vector<float> covered;
  for (int i = 0; i < chronology.years(); ++i) {
    if (chronology.counts[i] > 0) covered.push_back(chronology.values[i]);
  }
  mean1d(covered);
  auto next = covered.begin();
  for (int i = 0; i < chronology.years(); ++i) {
    // Advances only on covered years, which keeps it in step with the gathering loop as long as
    // both test the counts alike.
    if (chronology.counts[i] > 0) chronology.values[i] = *next++;
  }
}

// The arithmetic means come first in either case, because they supply the span and the yearly
// counts that `robsec` works from. If it declines, they stand as the result, and the returned mean
// says so.
Chronology average(Console& console, Version version, std::span<const Series> all, Mean mean,
                   Output& report) {
  Series means = yearly_means(all);
  if (version == Version::standard) console.write_line();
  console.write("(1X,A,' chronology spans',I5,' to',I5,I6,' years'/)", name_of(version),
                means.span());
  if (mean == Mean::robust && !robsec(console, all, means, report)) mean = Mean::arithmetic;
  return {version, mean, std::move(means)};
}

std::vector<Chronology> form_chronologies(Console& console, const Contributions& taken,
                                          const Options& options, Output& report) {
  std::vector formed = {average(console, Version::standard, taken.indices, options.QRA, report)};
  if (options.detrending.fits_curves()) {
    // Takes the mean that the standard version really got. After a fallback to arithmetic, the
    // residual version follows suit without trying the robust mean again.
    formed.push_back(average(console, Version::residual, taken.residuals, formed[0].mean, report));
  }
  // Stabilising comes before rescaling, so that the rescaling has the last word on the level of
  // the chronology.
  for (Chronology& chronology : formed) {
    if (options.stabilises(Stabilised::chronologies)) {
      varsta(console, chronology.series.values, options.rigidity);
      clear_uncovered(chronology.series);
    }
    if (options.detrending.fits_curves()) rescale_covered(chronology.series);
  }
  return formed;
}

}  // namespace
}  // namespace crn

// Passes over the measurements twice: once for the survey and once, after the options are known,
// for the work itself.
void kezcrn(Run& run) {
  using namespace crn;
  DataFile& data = run.files.arch(1, ExistingData{"RING MEASUREMENT DATA"});
  KeptReading reading(data);
  const Survey site = survey(reading);
  const std::string title = geta(run.console, "$|TITLE FOR THIS CHRONOLOGY", 80);
  const Options options = ask_options(run.console, site.window);

  // The title page is written at once, so the mean must be settled from the surveyed count and not
  // from the later averaging. `outputs` refers to `options`, which must outlive it.
  Outputs outputs(run, options, {data.name(), title, mean_for(options.QRA, site.series)});
  const Contributions taken = take_series(reading, options, outputs);
  const auto chronologies = form_chronologies(run.console, taken, options, outputs.report());
  for (const Chronology& chronology : chronologies) {
    // Every chronology is saved before `finish`, which marks their files as complete.
    outputs.save(chronology, taken.indices.front().title);
  }
  outputs.finish(chronologies);
}

}  // namespace kez
