/*
 * Averages the dated series into a master and answers, year by year, how far others support a
 * series. `build_master` fills the means first, because the depths, the absent rings and the
 * replicated span are all found through them. `without` later takes one series out of the means
 * again, so that it is not compared with itself.
 */
#include "ringwidth/crossdating/master.hpp"

#include <cmath>

#include "numeric/transforms.hpp"
#include "ringwidth/yearly_means.hpp"

namespace kez::zen {
namespace {

float mean_spread(std::span<const Series> all, const Series& means) {
  std::vector<float> squares(means.values.size());
  for (const Series& series : all) {
    int at = series.first_year - means.first_year;
    for (const float value : series.values) squares[at++] += value * value;
  }
  float sum = 0;
  for (int i = 0; i < means.years(); ++i) {
    const int count = means.counts[i];
    const float mean = means.values[i];
    // Two values 1 and 3 have squares summing to 10 and a mean of 2, so the variance is (10 - 2 *
    // 4) / 1 = 2. A year with one series adds nothing to the sum.
    if (count >= 2) sum += std::sqrt(std::abs((squares[i] - count * (mean * mean)) / (count - 1)));
  }
  return means.values.empty() ? 0 : sum / means.years();
}

Series means_without(const Series& means, const Series& series, int margin) {
  Series others = means.part({series.first_year - margin, series.last_year() + margin});
  int at = series.first_year - others.first_year;
  for (const float value : series.values) {
    const int count = others.counts[at];
    // Takes the value out of the mean: three series with mean 0.5, one of them 0.8, leave (1.5 -
    // 0.8) / 2 = 0.35. The counts still include the series.
    if (count >= 2) others.values[at] = (count * others.values[at] - value) / (count - 1);
    ++at;
  }
  return others;
}

}  // namespace

// Gaps inside the result remain: if others cover 1910 to 1920 and 1940 to 1945, it is 1910 to
// 1945. The years must lie within the master's span, as `depth` does not check.
YearSpan Master::checkable(YearSpan series) const {
  YearSpan years;
  for (int year = series.first; year <= series.last; ++year) {
    if (depth(year) >= 2) years = joined(years, {year, year});
  }
  return years;
}

std::vector<YearSpan> Master::alone_within(YearSpan years) const {
  std::vector<YearSpan> stretches;
  for (int year = years.first; year <= years.last; ++year) {
    if (depth(year) >= 2) continue;
    // A new stretch opens unless the last one ended the year before: 1900, 1901 and 1905 give 1900
    // to 1901 and 1905 alone.
    if (stretches.empty() || stretches.back().last != year - 1) stretches.push_back({year, year});
    stretches.back().last = year;
  }
  return stretches;
}

Forms Master::without(const Forms& series, int margin) const {
  return {means_without(means.unfiltered, series.unfiltered, margin),
          means_without(means.filtered, series.filtered, margin)};
}

Master build_master(const Collection& collection) {
  Master master = {
      .means = {yearly_means(collection.unfiltered), yearly_means(collection.filtered)}};
  const YearSpan span = master.span();
  master.absent.resize(span.years());
  for (const DatedSeries& series : collection.series) {
    for (const int year : series.absent_years) ++master.absent[year - span.first];
  }
  for (int year = span.first; year <= span.last; ++year) {
    if (master.depth(year) >= 2) master.replicated = joined(master.replicated, {year, year});
  }
  master.spread = mean_spread(collection.unfiltered, master.means.unfiltered);
  return master;
}

Series dating_series(Console& console, const Master& master, const Series& first_series) {
  Series series = master.means.unfiltered;
  // The "C:" makes `is_chronology` true for this series, so `detrend` and the later steps leave a
  // saved master's indices alone when it is read back.
  series.title = formatted("('C:',A3,'ZEN')", first_series.identifier());
  normts(console, series.values, 0);
  return series;
}

}  // namespace kez::zen
