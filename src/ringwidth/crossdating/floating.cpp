/*
 * Dates floating series against each other by sliding each pair past one another and ranking the
 * positions by t-statistic. For each pair `ufloat` calls `best_matches`, which scores every
 * allowed offset with `match_at` and picks five, and `write_pair` then prints them on one line.
 * Series shorter than the least overlap are passed over before `best_matches` is called, which
 * needs at least one position to choose from.
 */
#include "ringwidth/crossdating/floating.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "numeric/correlation.hpp"
#include "ringwidth/crossdating/best_matches.hpp"

namespace kez::zen {
namespace {

constexpr float CONF = 3.5F;  ///< the t-statistic from which a pair gets a star
constexpr int kMostSeries = 64;
constexpr int kShortestOverlap = 40;
constexpr int kLinesBeforeFirstPair = 20;
constexpr int kLinesPerPage = 51;

/// Two series set against each other; the last rings compared are in each one's own years.
struct Match {
  int first_ends = 0;
  int second_ends = 0;
  int years = 0;
  float correlation = 0;
  float t = 0;
};

/// With the second series beginning `offset` years after the first.
Match match_at(Console& console, const Series& first, const Series& second, int offset) {
  const std::span<const float> a = std::span(first.values).subspan(std::max(offset, 0));
  const std::span<const float> b = std::span(second.values).subspan(std::max(-offset, 0));
  const int years = std::min(length(a), length(b));
  float correlation = correl(console, a.first(years), b.first(years));
  // A perfect correlation would make the divisor of `t` zero.
  if (correlation == 1) correlation = 0.999999F;
  return {.first_ends = first.last_year() - (length(a) - years),
          .second_ends = second.last_year() - (length(b) - years),
          .years = years,
          .correlation = correlation,
          .t = correlation / std::sqrt(std::abs(1 - correlation * correlation) / (years - 2))};
}

std::array<Match, 5> best_matches(Console& console, const Series& first, const Series& second) {
  std::vector<Match> matches;
  std::vector<float> scores;
  // Both limits leave exactly the shortest overlap: 100 and 60 years give offsets from -20 to 60,
  // which makes 81 positions.
  for (int offset = kShortestOverlap - second.years(); offset <= first.years() - kShortestOverlap;
       ++offset) {
    scores.push_back(matches.emplace_back(match_at(console, first, second, offset)).t);
  }
  std::array<Match, 5> best;
  for (Match& match : best) {
    const int position = best_position(scores);
    match = matches[position];
    // Marking the score as spent lets the next round find the next best. With fewer than five
    // positions, spent ones come up again with a `t` of -9.99. The clamp keeps `t` within the five
    // columns of F5.1 and comes after the choice, so it does not affect the ranking.
    match.t = std::clamp(std::exchange(scores[position], kSpent), -99.9F, 999.9F);
  }
  return best;
}

void write_pair(const Series& first, const Series& second, std::span<const Match> best,
                Output& report) {
  std::string line = formatted("(T2,3A)", first.identifier(), best.front().t >= CONF ? '*' : ' ',
                               second.identifier());
  for (const Match& match : best) {
    line += formatted("(2I5,I4,A,F5.1)", match.first_ends, match.second_ends, match.years,
                      short_correlation(match.correlation), match.t);
  }
  report.write_line(line);
}

void write_column_heads(std::string_view second_line, Output& report) {
  report.write(
      "(' First    Second',T19,5(' Last ring  N Corr  T- ')/A,T19,5(' compared  yrs     stat')"
      "/2(' ========'),T19,5(' ======================'))",
      second_line);
}

}  // namespace

void ufloat(Console& console, std::span<const Series> floating, std::string_view title,
            Pages& pages, Output& report) {
  report.write(
      "(/1X,131('-')/"
      "/T10,'Best five matching positions for floating series - match shows last rings compared '/"
      "/T10,'Star between idents indicates T-STATISTIC over',F4.1/)",
      CONF);
  write_column_heads(" series   series", report);

  const int count = std::min(length(floating), kMostSeries);
  int lines = kLinesBeforeFirstPair;
  int compared = 0;
  for (int i = 0; i < count; ++i) {
    const bool long_enough = floating[i].years() >= kShortestOverlap;
    if (long_enough) compared = i + 1;
    for (int j = i + 1; long_enough && j < count; ++j) {
      if (floating[j].years() < kShortestOverlap) continue;
      const std::array best = best_matches(console, floating[i], floating[j]);
      console.write("(' Series',I4,' vs',I4)", i + 1, j + 1);
      // Each pair counts as two lines. Starting from 20, the 16th pair reaches 52 and opens a new
      // page; from 0 it takes 26 more pairs.
      if ((lines += 2) >= kLinesPerPage) {
        lines = 0;
        page(pages, formatted("('Best matching positions for floating series: ',A)", title),
             report);
        write_column_heads(" Series   Series", report);
      }
      write_pair(floating[i], floating[j], best, report);
    }
    report.write("(T2,17('='),T19,5(' ======================'))");
  }

  console.write("(I6,' floating series compared')", compared);
  report.write("(/I7,' floating series compared')", compared);
  if (length(floating) > kMostSeries) {
    constexpr Format kLeftOut =
        "(' >> Only the first',I3,' series are compared; the rest are left out')";
    console.write(kLeftOut, kMostSeries);
    report.write(kLeftOut, kMostSeries);
  }
}

}  // namespace kez::zen
