/*
 * Singles out the years that weaken or strengthen a series' match with the master, and writes them
 * to its problem listing. `corrxn` sums all pairs once, takes each year out of those sums to get
 * its effect and passes the effects to `extremes_of`. `zendif` compares standardised yearly
 * changes, and the longer `outabs` compares levels in units of a given spread. Wherever a master
 * is used, values are paired by position, so it must cover every year examined.
 */
#include "ringwidth/crossdating/diagnostics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

#include "numeric/sorting.hpp"
#include "numeric/transforms.hpp"

namespace kez::zen {
namespace {

constexpr float ANOT = 4.0F;  ///< standard deviations by which a change must diverge
constexpr float ABV = 0.0F;   ///< the measurement of an absent ring
constexpr float kLeastDenominator = 1.0E-8F;
constexpr int kYearsListed = 4;
constexpr int kMostOutliers = 100;

using YearValue = std::pair<int, float>;

/// The sums behind a correlation, from which one pair can be taken out again.
struct PairSums {
  float pairs = 0;
  float x = 0;
  float y = 0;
  float xx = 0;
  float yy = 0;
  float xy = 0;

  PairSums with(float a, float b) const {
    return {pairs + 1, x + a, y + b, xx + a * a, yy + b * b, xy + a * b};
  }
  // Undoes `with` for one pair, so leaving a year out needs no new pass over the data. Another
  // pair must remain, since `pairs` is a divisor.
  PairSums without(float a, float b) const {
    return {pairs - 1, x - a, y - b, xx - a * a, yy - b * b, xy - a * b};
  }
  // Rounding can leave a difference slightly below zero when the values hardly vary; `abs` keeps
  // the roots real.
  float denominator() const {
    return std::sqrt(std::abs(yy - y * y / pairs)) * std::sqrt(std::abs(xx - x * x / pairs));
  }
  bool has_spread() const { return denominator() >= kLeastDenominator; }
  float correlation() const { return (xy - x * y / pairs) / denominator(); }
};

/// The years listed at one end of the ranking, the most extreme first, and the runner-up.
using Leaders = std::array<YearValue, kYearsListed + 1>;

struct Extremes {
  Leaders lowest;
  Leaders highest;
};

template <class Before>
Leaders leaders_of(std::span<const float> effects, int first_year, Before before) {
  Leaders leaders;
  for (int i = 0; i < length(effects); ++i) {
    int place = std::min(i, length(leaders));
    for (; place > 0 && before(effects[i], leaders[place - 1].second); --place) {
      if (place < length(leaders)) leaders[place] = leaders[place - 1];
    }
    if (place < length(leaders)) leaders[place] = {first_year + i, effects[i]};
  }
  return leaders;
}

// Neighbours suffice because the leaders are sorted. The runner-up takes part, since a tie between
// fourth and fifth decides which year is listed at all.
bool has_tie(const Leaders& leaders) {
  return std::ranges::adjacent_find(leaders, {}, &YearValue::second) != leaders.end();
}

/// The two ends of the order that `rankri` gives. Only a tie needs the whole ranking to settle it.
Extremes extremes_of(std::vector<float> effects, int first_year) {
  Extremes extremes = {leaders_of(effects, first_year, std::less()),
                       leaders_of(effects, first_year, std::greater())};
  if (!has_tie(extremes.lowest) && !has_tie(extremes.highest)) return extremes;

  std::vector<int> years(effects.size());
  std::iota(years.begin(), years.end(), first_year);
  rankri(effects, years);
  // After `rankri` the highest effects are read from the front and the lowest from the back. The
  // runner-up's place is left as it was, as it is not listed.
  for (int k = 0; k < kYearsListed; ++k) {
    extremes.highest[k] = {years[k], effects[k]};
    extremes.lowest[k] = {years.rbegin()[k], effects.rbegin()[k]};
  }
  return extremes;
}

/// The standardised changes from each year to the next; the first year counts as no change.
std::vector<float> changes_of(Console& console, std::span<const float> values) {
  std::vector<float> changes(values.size());
  for (int i = 1; i < length(values); ++i) changes[i] = values[i] - values[i - 1];
  normts(console, changes, 0);
  return changes;
}

}  // namespace

void corrxn(Console& console, const Series& master, const Series& series, YearSpan years,
            Stretch stretch, Output& listing) {
  if (years.years() < 2 * kYearsListed) {
    console.write("(' >> Sbr CORRXN:  N =',I6)", years.years());
    return;
  }
  const std::span<const float> x = master.within(years);
  const std::span<const float> y = series.within(years);
  PairSums all;
  for (int i = 0; i < length(x); ++i) all = all.with(x[i], y[i]);
  if (!all.has_spread()) console.write("(' >> Sbr CORRXN:  Denominator = 0')");
  const float correlation = all.has_spread() ? all.correlation() : 0;

  std::vector<float> effects(x.size());
  for (int i = 0; i < length(x); ++i) {
    const PairSums rest = all.without(x[i], y[i]);
    // A year that lowers the correlation gets a negative effect: 0.60 with it and 0.65 without it
    // give -0.05. If the remaining pairs have no spread, the effect is 0.
    effects[i] = rest.has_spread() ? correlation - rest.correlation() : 0;
  }
  const auto [lowest, highest] = extremes_of(std::move(effects), years.first);

  if (stretch == Stretch::entire_series) {
    listing.write("(/' [B] Entire series, effect on correlation (',F6.3,') is:')", correlation);
  } else {
    listing.write("(I9,' to',I5,' segment:')", years.first, years.last);
  }
  listing.write("(7X,'Lower',4(I7,F7.3),'  Higher',4(I7,F7.3))",
                std::span(lowest).first(kYearsListed), std::span(highest).first(kYearsListed));
}

void zendif(Console& console, const Series& master, const Series& series, YearSpan years,
            Output& listing) {
  const std::vector<float> usual = changes_of(console, master.within(years));
  const std::vector<float> own = changes_of(console, series.within(years));
  std::vector<std::array<float, 3>> diverging;
  // The first change is only a placeholder. With 1900 as the first year, `i` = 5 stands for the
  // change from 1904 to 1905.
  for (int i = 1; i < length(own); ++i) {
    const auto year = static_cast<float>(years.first + i);
    const float difference = own[i] - usual[i];
    if (std::abs(difference) >= ANOT) diverging.push_back({year - 1, year, difference});
  }
  if (diverging.empty()) return;
  listing.write("(/' [C] Year-to-year changes diverging by over',F4.1,' std deviations:')", ANOT);
  // The years are floats to share an array with the difference; each TL1 steps back a column so
  // that the next field covers the decimal point.
  listing.write("(3X,5(F9.0,TL1,F6.0,TL1,F6.1,' SD'))", diverging);
}

std::vector<int> outabs(const Series& measurements) {
  std::vector<int> years;
  for (int i = 0; i < measurements.years(); ++i) {
    if (measurements.values[i] == ABV) years.push_back(measurements.first_year + i);
  }
  return years;
}

void outabs(const Series& master, const Series& series, float spread, const Options& options,
            Output& listing) {
  const std::span<const float> usual = master.within(series.span());
  std::vector<YearValue> outliers;
  // A spread of 0, as when no year has two series, yields no outliers and avoids the division.
  for (int i = 0; spread > 0 && i < series.years(); ++i) {
    const float departure = (series.values[i] - usual[i]) / spread;
    if (departure > options.OUTHI || departure < options.OUTLO) {
      outliers.emplace_back(series.first_year + i, departure);
    }
  }
  if (!outliers.empty()) {
    listing.write("(/' [E] Outliers',I6,F6.1,' SD above or',F5.1,' SD below mean for year')",
                  length(outliers), options.OUTHI, options.OUTLO);
  }
  if (length(outliers) <= kMostOutliers) {
    // SP shows the plus sign of a departure and S drops it again for the year; the colon ends the
    // output before a trailing semicolon.
    listing.write("((3X,7(S,I8,SP,F5.1,' SD':';')))", outliers);
  }
}

}  // namespace kez::zen
