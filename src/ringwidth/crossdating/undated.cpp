/*
 * Looks for dates for undated series by sliding their segments along the master. For each series,
 * udate prints the column heads and calls date_series, which cuts the series into lagged segments
 * and has match_segment list the best additions of each. match_segment also adds to a tally kept
 * for that series alone, and write_patterns reads the tally once the last segment is done.
 */
#include "ringwidth/crossdating/undated.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

#include "numeric/sorting.hpp"
#include "ringwidth/crossdating/best_matches.hpp"
#include "ringwidth/crossdating/segment_check.hpp"

namespace kez::zen {
namespace {

// The formats in write_column_heads spell out this number as 11, so both must change together.
constexpr int kBestListed = 11;
constexpr int kLargestAddition = 4095;
constexpr int kFewestForPattern = 3;

/// How often an addition was among the best of a segment, and the sum of those correlations.
struct Tally {
  int count = 0;
  float sum = 0;
};
using Tallies = std::map<int, Tally>;

void write_column_heads(Output& report) {
  std::array<int, kBestListed> places{};
  std::iota(places.begin(), places.end(), 1);
  report.write(
      "(11X,'Counted ',11(6X,'Corr')/' Series',4X,'Segment ',11('  Add  #',I2)"
      "/' -------- ---------',11('  --------'))",
      places);
}

/// The eleven best additions for a segment with their correlations, as the report shows them.
std::string match_segment(Console& console, const Series& master, const Series& series,
                          YearSpan years, Tallies& tallies) {
  std::vector<float> correlations = correl_along(console, master.values, series.within(years));
  if (correlations.empty()) return "  Master series is shorter than segment";
  std::string matches;
  for (int place = 0; place < kBestListed; ++place) {
    const int position = best_position(correlations);
    // Overwriting the best value with kSpent lets the next pass find the next best one.
    const float correlation = std::exchange(correlations[position], kSpent);
    // The addition turns a year of the segment into a year of the master. With a master from 1500,
    // a segment from year 1 and position 20, it is 1500 + 20 - 1 = 1519, so year 1 becomes 1520.
    const int addition = master.first_year + position - years.first;
    matches += formatted("(I6,A)", addition, short_correlation(correlation));
    // With fewer than eleven positions the spent mark itself comes back as the best. Such places,
    // and additions beyond 4095 years either way, are still listed but don't count towards a
    // pattern.
    if (correlation == kSpent || std::abs(addition) > kLargestAddition) continue;
    ++tallies[addition].count;
    tallies[addition].sum += correlation;
  }
  return matches;
}

void write_patterns(const Tallies& tallies, int segments, Output& report) {
  std::vector<int> additions;
  std::vector<int> counts;
  std::vector<std::pair<int, int>> in_order;
  // The map runs through the additions in ascending order, so in_order is chronological without a
  // sort.
  for (const auto& [addition, tally] : tallies) {
    if (tally.count < kFewestForPattern) continue;
    additions.push_back(addition);
    counts.push_back(tally.count);
    in_order.emplace_back(addition, tally.count);
  }
  if (additions.empty()) {
    report.write("(I7,' segments; no pattern found')", segments);
    return;
  }

  // From here additions runs from the most frequent to the least; count and mean correlation are
  // then looked up again in the tallies by addition.
  rankii(counts, additions, SortOrder::descending);
  std::vector<std::tuple<int, int, float>> by_count;
  for (const int addition : additions) {
    const Tally& tally = tallies.at(addition);
    by_count.emplace_back(addition, tally.count, tally.sum / tally.count);
  }
  report.write("(I7,' segments',38('  -')/' Number of segments'/4X,8('   Add No R_av'))", segments);
  report.write("((4X,8(SP,I6,S,I3,F5.2)))", by_count);
  if (in_order.size() > 2) {
    report.write("(' Chronological order'/4X,14('   Add No')/(4X,14(SP,I6,S,I3)))", in_order);
  }
}

void date_series(Console& console, const Series& master, const Series& series,
                 const Options& options, Output& report) {
  // A series shorter than NSEG is examined as one segment of its own full length.
  const int segment_length = std::min(options.NSEG, series.years());
  Tallies tallies;
  int examined = 0;
  std::optional<int> last_start;
  for (int year = series.first_year; year <= series.last_year(); year += options.NLAG) {
    // The last segment is moved back to end with the series. For years 1 to 120 with NSEG 50 and
    // NLAG 25, the starts are 1, 26, 51 and then 71 instead of 76; year 101 gives 71 again and is
    // skipped.
    const int start = std::min(year, series.last_year() - segment_length + 1);
    if (start == last_start) continue;
    const auto years = YearSpan::starting(start, segment_length);
    std::string result;
    // A segment that moves on by less than half of NLAG mostly repeats the one before, so it gets
    // a note in place of matches and isn't counted as examined. With NLAG 25 the half is 12, by
    // whole-number division.
    if (last_start && start - *last_start < options.NLAG / 2) {
      result =
          formatted("('  Lag from prior segment',I4,' years - insufficient')", start - *last_start);
    } else {
      result = match_segment(console, master, series, years, tallies);
      last_start = start;
      ++examined;
    }
    report.write("(1X,A,2I5,A)", series.identifier(), years.first, years.last, result);
  }
  write_patterns(tallies, examined, report);
}

}  // namespace

void udate(Console& console, const Series& master, std::span<const Series> undated,
           const Options& options, Pages& pages, Output& report) {
  if (undated.empty()) return;
  page(pages, "PART 8:  DATE ADJUSTMENT FOR UNKNOWN SERIES: " + options.title.str(), report);
  report.write("(/' Time span',2I6,', best matches for',I4,'-year segments lagged',I4,' years'/)",
               master.first_year, master.last_year(), options.NSEG, options.NLAG);
  for (int number = 1; const Series& series : undated) {
    console.write("(I6,' Undated ',A,I6,' years')", number++, series.identifier(), series.years());
    write_column_heads(report);
    date_series(console, master, series, options, report);
    report.write("(T2,18('='),11(2X,8('=')))");
  }
  report.write("(I9,' undated series')", length(undated));
}

}  // namespace kez::zen
