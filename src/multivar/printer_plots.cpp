// LNP: series as character plots for a line printer, a column to a year.

#include <algorithm>
#include <array>

#include "files/series_reader.hpp"
#include "multivar/programs.hpp"
#include "numeric/sums.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

constexpr int kLevels = 21;
constexpr int kWidth = 132;
constexpr int kFirstColumn = 7;
constexpr int kYearsToAPage = kWidth - kFirstColumn + 1;
constexpr float kAtTheMean = -9999;

struct PlotOptions {
  Text<80> title;
  Text<22> date;
  float reference = 0;  ///< the height of the horizontal line, or `kAtTheMean`
};

/// The levels of a plot, 1 at the top, and under them a line for the years.
class PlotPage {
 public:
  /// A page without years, scaled to hold the values.
  PlotPage(std::span<const float> values, float reference)
      : low_(std::min(0.0F, std::ranges::min(values))), high_(std::ranges::max(values)) {
    if (low_ == 0) rule(kLevels);
    label(kLevels, low_);
    label(1, high_);
    if (low_ <= reference && reference <= high_) {
      rule(level_of(reference));
      label(level_of(reference), reference);
    }
  }

  void draw(int at, int year, float value) {
    const int level = level_of(value);
    line(level).put(at, formatted("(I1)", year % 10));
    for (int below = level + 1; below < kLevels; ++below) {
      line(below).put(at, column(line(below), at) == '-' ? '+' : '|');
    }
    if (year >= 0 && year % 10 == 0) {
      line(kLevels).put(at, '|');
      line(kLevels + 1).put(at - 4, formatted("(I5)", year));
    }
  }

  void print(Output& report) const { report.write("(//(1X,A))", lines_); }

 private:
  int level_of(float value) const {
    const float scale = high_ > low_ ? (kLevels - 1) / (high_ - low_) : 0;
    return std::clamp(kLevels - nint((value - low_) * scale), 1, kLevels);
  }

  Text<kWidth>& line(int level) { return lines_[level - 1]; }
  void rule(int level) { line(level).fill(kFirstColumn, kWidth, '-'); }
  void label(int level, float value) { line(level).put(1, formatted("(F5.2)", value)); }

  float low_;
  float high_;
  std::array<Text<kWidth>, kLevels + 1> lines_;
};

/// Draws a series page by page. Each further page begins with the last year of the one before.
void graflp(const PlotOptions& options, const Series& series, Output& report) {
  report.write("(/T2,A/' Series ',A/3I6,' years   ',T59,A)", options.title,
               to_largo(columns(series.title, 1, 80)), series.span(), options.date);
  const float mean = mean_of(series.values);
  const PlotPage empty(series.values, options.reference == kAtTheMean ? mean : options.reference);

  int first = series.first_year;
  do {
    const YearSpan years = overlap(YearSpan::starting(first, kYearsToAPage), series.span());
    PlotPage page = empty;
    for (int year = first; year <= years.last; ++year) {
      page.draw(kFirstColumn + year - first, year, series.at(year));
    }
    page.print(report);
    first = years.last;
  } while (first < series.last_year());
}

PlotOptions ask_options(Run& run) {
  Console& console = run.console;
  console.write("(/' General title for plots  (Series identification is automatic)')");
  const Text<80> title = geta<80>(console, "$  TITLE FOR PLOTS");
  console.write(
      "(/' Plots will be produced for printing of one or more series.  Touch:'/"
      "' <CR> to make plot of a series'/' N   to omit it'/' S   to skip over series'/"
      "' Q   to exit')");
  console.write("(/' Draw horizontal line at what height')");
  return {title, run.header.QTIME, getr(console, "(At the mean: -9999.)")};
}

enum class End { first, last };

/// Lets the user move one end of the span inwards. <CR>, or a year beyond that end, keeps it; a
/// year beyond the other end would leave nothing to plot, and is asked again.
void ask_end(Console& console, End end, YearSpan& span) {
  const bool first = end == End::first;
  while (const int year =
             geti(console, first ? "First year  <CR>: same" : "Last year  <CR>: same")) {
    if (first ? year < span.first : year > span.last) return;
    if (span.contains(year)) {
      (first ? span.first : span.last) = year;
      console.write("(3I6,' years')", span);
      return;
    }
    complain(console, "That leaves no years to plot");
  }
}

YearSpan ask_span(Console& console, YearSpan span) {
  ask_end(console, End::first, span);
  ask_end(console, End::last, span);
  return span;
}

}  // namespace

void kezlnp(Run& run) {
  Console& console = run.console;
  DataFile& data = run.files.arch(1, ExistingData{"TIME SERIES"});
  DataFile& report = run.files.arch(2, AutomaticName{".OUT"});
  const PlotOptions options = ask_options(run);

  int skip_to = 0;
  bool entire = true;
  int number = 0;
  while (const auto series = datol(data)) {
    if (++number < skip_to) continue;
    console.write("(/I4,' Series ',A/3I6,' years')", number, Text<40>(series->title),
                  series->span());
    const char answer = ask_letter(console, "PLOT?  <Y> N S Q");
    if (answer == 'Q') return;
    if (answer == 'N') continue;
    if (answer == 'S') {
      skip_to = geti(console, "Skip to what sequence");
    } else {
      entire = ask_default_yes(console, "Plot entire series?  <Y> N");
    }
    graflp(options, entire ? *series : series->part(ask_span(console, series->span())), report);
  }
  if (number == 0) fail(kNoSeries);
}

}  // namespace kez
