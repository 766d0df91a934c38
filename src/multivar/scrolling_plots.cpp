// SCR: a series, or a pair of them, scrolling over the screen a line to a year.

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "files/series_reader.hpp"
#include "multivar/programs.hpp"
#include "numeric/correlation.hpp"
#include "numeric/transforms.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

// The columns before this one hold the year.
constexpr int kFirstColumn = 6;
constexpr int kWidth = 80;
constexpr char Q2 = 'B';  ///< the mark of the second series

/// What is shown at one time: a series, and perhaps a second over the same years.
struct Display {
  Series first;
  std::optional<Series> second;
};

struct Range {
  float low;
  float high;

  // Rounds to the nearest of 74 steps: in a range from 0 to 148 a step is 2, and 50 falls in
  // column 31. If all values are equal, the step is 0 and they stand in the first column.
  int column_of(float value) const {
    constexpr int kSteps = kWidth - kFirstColumn;
    const float step = (high - low) / kSteps;
    return kFirstColumn + (step > 0 ? std::clamp(nint((value - low) / step), 0, kSteps) : 0);
  }
};

// Both series share one scale, so their marks on a line can be compared. Without a second, the
// first stands in for it and changes nothing. The series must have at least one value.
Range range_of(const Display& display) {
  const auto one = std::ranges::minmax(display.first.values);
  const auto other = display.second ? std::ranges::minmax(display.second->values) : one;
  return {std::min(one.min, other.min), std::max(one.max, other.max)};
}

// The order of writing matters, since each step may overwrite the one before: the sign at the
// right edge, the dashes, then the two marks over the ends of the dashes. The first series is
// marked by the last digit of the year, 7 for 1987. Where both fall in one column, a # replaces
// the digit.
void show_year(Console& console, const Display& display, Range range, int year) {
  Text<kWidth> line = formatted("(I5)", year);
  const int first = range.column_of(display.first.at(year));
  const std::string digit = formatted("(I1)", std::abs(year) % 10);
  if (display.second) {
    const int second = range.column_of(display.second->at(year));
    if (first != second) line.put(kWidth, first > second ? '>' : '<');
    line.fill(std::min(first, second), std::max(first, second), '-');
    line.put(first, digit);
    line.put(second, first == second ? '#' : Q2);
  } else {
    line.put(first, digit);
  }
  // A single series needs nothing to the right of its mark, so the line ends there.
  console.write("(T2,A)", columns(line, 1, display.second ? kWidth : first));
}

void scroll(Console& console, const Display& display, int most_lines) {
  const Range range = range_of(display);
  const YearSpan span = display.first.span();
  for (int i = 0; i < std::min(span.years(), most_lines); ++i) {
    show_year(console, display, range, span.first + i);
  }
  console.write("(/' Time span',3I6,' years',F12.2,' min',F12.2,' max')", span, range.low,
                range.high);
}

// Starts again at the end of the second file, so a file with one master series pairs it with every
// series of the first.
Series next_partner(DataFile& second_file) {
  if (auto series = datol(second_file)) return *series;
  second_file.rewind();
  if (auto series = datol(second_file)) return *series;
  fail(">> The second file has no series");
}

/// Cuts two series to their common years and tells how they compare; nothing if there are none.
std::optional<Display> compare(Console& console, const Series& series, const Series& partner,
                               bool normalize) {
  const YearSpan common = overlap(series.span(), partner.span());
  if (common.empty()) {
    complain(console, formatted("('No years in common with ',A)", trimmed(partner.identifier())));
    return std::nullopt;
  }
  Series first = series.part(common);
  Series second = partner.part(common);
  if (normalize) {
    // The cut to common years comes first, so these means and deviations describe only the years
    // shown.
    const auto one = normts(console, first.values);
    const auto other = normts(console, second.values);
    console.write("(' Means ',2F15.4/' Std devs',2F15.4)", one.mean, other.mean, one.deviation,
                  other.deviation);
  }
  console.write("(' Correlation',F8.4)", correl(console, first.values, second.values));
  return Display{std::move(first), std::move(second)};
}

}  // namespace

void kezscr(Run& run) {
  constexpr int kLinesOfAGlimpse = 99;
  Console& console = run.console;
  DataFile& data = run.files.arch(1, ExistingData{"To DISPLAY ON SCREEN"});
  DataFile& second_file = run.files.arch(2, ExistingData{"MASTER or SECOND FILE  <CR>: None"});
  // Without a real second file, the normalizing question is not asked and each series is shown
  // alone.
  const bool paired = !second_file.is_scratch();
  const bool normalize = paired && ask_default_no(console, "Normalize both series?  Y/<N>");

  bool has_series = false;
  while (const auto series = datol(data)) {
    has_series = true;
    console.write("(/T2,78('-')/T2,A)", Text<kWidth>(series->title));
    // The partner is read before the user answers, so both files move on together even when this
    // pair is passed over or has no common years.
    const auto display = paired ? compare(console, *series, next_partner(second_file), normalize)
                                : Display{*series, std::nullopt};
    if (!display) continue;
    const int years = display->first.years();
    console.write("(I8,' data in series')", years);
    const char answer = ask_letter(console, "Display data?  N/R/Q/100");
    if (answer == 'Q') return;
    if (answer == 'R') {
      data.rewind();
      // Both files go back together, or the pairs would no longer be the ones seen the first time.
      second_file.rewind();
    } else if (answer != 'N') {
      // The answer is one letter, so 100 arrives as 1 and shows the first 99 years at most. Any
      // other answer but N, R and Q shows them all.
      scroll(console, *display, answer == '1' ? kLinesOfAGlimpse : years);
    }
  }
  if (!has_series) fail(kNoSeries);
}

}  // namespace kez
