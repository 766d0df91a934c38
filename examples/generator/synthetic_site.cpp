/*
 * Grows made-up ring series from one sequence of random numbers. make_site draws the signal first
 * and then the length, start and rings of each series, handing the same seed on by reference, so
 * an added or moved draw changes everything after it. make_example_site plants known faults in
 * such a site and records where they are.
 */
#include "generator/synthetic_site.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "files/measurement.hpp"
#include "platform/random.hpp"
#include "platform/text_file.hpp"

namespace kez::synthetic {
namespace {

constexpr float kSignalSpread = 0.2F;
constexpr float kPersistence = 0.3F;
constexpr float kNoiseSpread = 0.15F;

float between(float low, float high, int& seed) {
  return low + (high - low) * ran(seed);
}

int between(int low, int high, int& seed) {
  // The 1 lets high itself come up: for 1 to 3, a draw of 0.9 gives 1 + 2 = 3.
  return low + integer_part((high - low + 1) * ran(seed));
}

Series make_signal(YearSpan years, int& seed) {
  Series signal = {.title = "SIGNAL", .first_year = years.first};
  float departure = 0;
  while (signal.years() < years.years()) {
    // Each year keeps 0.3 of the last departure, which widens the spread a little, from 0.2 to
    // about 0.21.
    departure = kPersistence * departure + kSignalSpread * normal(seed);
    signal.values.push_back(std::exp(departure));
  }
  return signal;
}

Series grow(std::string name, YearSpan years, const Series& signal, int& seed) {
  const float youth = between(1.0F, 2.5F, seed);
  const float decline = between(0.01F, 0.04F, seed);
  const float old_age = between(0.5F, 1.0F, seed);
  Series series = {.title = std::move(name), .first_year = years.first};
  for (const float climate : signal.within(years)) {
    // years() counts the rings grown so far, so it is the age of the tree: 0 for the first ring,
    // whose expected width is youth + old_age.
    const float expected = youth * std::exp(-decline * series.years()) + old_age;
    series.values.push_back(expected * climate * std::exp(kNoiseSpread * normal(seed)));
  }
  return series;
}

std::string name_of(int index) {
  std::string tree = std::to_string(index / 2 + 1);
  if (tree.size() < 3) tree.insert(0, 3 - tree.size(), '0');
  return "SYN" + tree + (index % 2 == 0 ? 'A' : 'B');
}

}  // namespace

Site make_site(const SiteDesign& design) {
  int seed = design.seed;
  Site site = {.signal = make_signal(design.years, seed)};
  for (int index = 0; index < design.series; ++index) {
    // The longest series may not have more rings than the design has years, or it would start
    // before the signal does.
    const int rings = between(design.shortest, design.longest, seed);
    // Half the trees are still alive; the others are fallen wood of any age.
    const int latest_start = design.years.last - rings + 1;
    // The test takes series in pairs, so both of one tree share its fate: 0 and 1 reach the last
    // year, 2 and 3 get a random start.
    const int first =
        index % 4 < 2 ? latest_start : between(design.years.first, latest_start, seed);
    site.series.push_back(
        grow(name_of(index), YearSpan::starting(first, rings), site.signal, seed));
  }
  return site;
}

ExampleSite make_example_site() {
  Site site = make_site(kExampleDesign);
  ExampleSite example = {.undated = site.series.back()};
  site.series.pop_back();
  example.undated.title = "BEAM01";
  // Stores the true first year while the series itself goes back to year 1.
  example.undated_first_year = std::exchange(example.undated.first_year, 1);

  Series& misdated = site.series[6];
  // Only the first year moves; the rings keep their order and widths.
  ++misdated.first_year;
  example.misdated = misdated.title;

  Series& with_absent = site.series[1];
  const std::span<const float> signal = site.signal.within(with_absent.span());
  // The ring goes missing where the signal is lowest within the series' own years. Its offset in
  // that span, counted from 0, is added to the first year.
  example.absent_year =
      with_absent.first_year + static_cast<int>(std::ranges::min_element(signal) - signal.begin());
  with_absent.at(example.absent_year) = 0;
  example.with_absent = with_absent.title;

  example.dated = std::move(site.series);
  return example;
}

std::string measurement_text(const std::vector<Series>& series) {
  TextFile file;
  for (const Series& one : series) trrw(one, Precision::hundredths, file);
  file.rewind();
  std::string text;
  while (const auto line = file.read_line()) text.append(*line) += '\n';
  return text;
}

float normal(int& seed) {
  // Twelve draws between 0 and 1 have a mean sum of 6 and a variance of 12/12 = 1, so starting at
  // -6 centres the result, which stays within -6 and 6.
  float sum = -6;
  for (int i = 0; i < 12; ++i) sum += ran(seed);
  return sum;
}

}  // namespace kez::synthetic
