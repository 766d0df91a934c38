/*
 * Replaces the yearly means of a chronology with biweight robust means. The values of all series
 * are first regrouped by year into one array, which is then cut up year by year with the
 * chronology's own counts. Those counts must therefore come from the same series.
 */
#include "ringwidth/chronology/robust_chronology.hpp"

#include <numeric>

#include "numeric/biweight.hpp"
#include "shell/prompts.hpp"

namespace kez::crn {
namespace {

constexpr int kYearsPerNotice = 48;

/// The values of all series, year after year; the chronology's counts tell where each year ends.
std::vector<float> grouped_by_year(std::span<const Series> all, const Series& chronology) {
  std::vector<int> next(chronology.counts.size());
  // Counts of 2, 3 and 1 give the starts 0, 2 and 5, and a total of 5 + 1 = 6 values.
  std::exclusive_scan(chronology.counts.begin(), chronology.counts.end(), next.begin(), 0);
  std::vector<float> grouped(next.back() + chronology.counts.back());
  for (const Series& series : all) {
    const int offset = series.first_year - chronology.first_year;
    // Each value takes the next free place of its year, and the start moves on for the following
    // series.
    for (int i = 0; i < series.years(); ++i) grouped[next[offset + i]++] = series.values[i];
  }
  return grouped;
}

}  // namespace

bool robsec(Console& console, std::span<const Series> all, Series& chronology, Output& report) {
  // Returns before anything is changed, so the caller keeps its arithmetic means.
  if (length(all) > kMostRobustSeries) {
    bell(console);
    console.write("(I8,' series; Robust Mean maximum is',I5)", length(all), kMostRobustSeries);
    report.write("(/' >> Note:',I6,' series in file; Robust Mean maximum is',I5)", length(all),
                 kMostRobustSeries);
    return false;
  }

  std::vector<float> grouped = grouped_by_year(all, chronology);
  std::span<float> rest = grouped;
  for (int i = 0; i < chronology.years(); ++i) {
    if (i % kYearsPerNotice == 0) {
      const int block_end = chronology.first_year + i + kYearsPerNotice - 1;
      console.write("('+Robust mean',I6)", std::min(block_end, chronology.last_year()));
    }
    chronology.values[i] = biwgt(rest.first(chronology.counts[i])).mean;
    // Dropping the used values puts the next year in front; a year without series drops none.
    rest = rest.subspan(chronology.counts[i]);
  }
  return true;
}

}  // namespace kez::crn
