// TSA: the statistics of each series, as a whole and in overlapping segments.

#include <array>
#include <optional>

#include "files/coded_values.hpp"
#include "files/series_reader.hpp"
#include "multivar/programs.hpp"
#include "numeric/segments.hpp"
#include "numeric/statistics.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

// Sets both the column headings and the number of coefficients in each row, which keeps the two in
// step.
constexpr std::array kTabledOrders = {1, 2, 3, 4, 5, 6};

struct Segments {
  int years;
  int lag;
};

/// Nothing when the user wants the whole series only.
std::optional<Segments> ask_segments(Console& console) {
  constexpr int kUsualYears = 50;
  const int answer = geti(console, "|Length of segments to examine  <50>   Neg = none");
  if (answer < 0) return std::nullopt;
  const int years = answer == 0 ? kUsualYears : answer;
  while (true) {
    const int lag = geti(console, "Lag between successive segments <Half>");
    // The lag is at least 1, so successive segments always move forward. The default for 50 years
    // is 25; for a single year half would be 0, and 1 is taken instead.
    if (lag >= 0) return Segments{years, lag == 0 ? std::max(1, years / 2) : lag};
    complain(console, "The lag cannot be negative");
  }
}

/// Null when the user wants none. A stop before a series has reached the table leaves nothing.
DataFile* open_table(Run& run) {
  if (!ask_default_yes(run.console, "|Save statistics in a table?  <Y>/N")) return nullptr;
  DataFile& table = run.files.arch(4, AutomaticName{".TBL"});
  // Holds until keztsa has described its first series and changes it to kept.
  table.at_stop = AtStop::removed;
  table.write(
      "('Ident    Time span  Yrs   Mean    Med    Min',"
      "'    Max   Sens   Sdev   Skew   Kurt TrnVar',6(' PAC(',I1,')'))",
      kTabledOrders);
  return &table;
}

void write_row(const Series& series, YearSpan span, const Statistics& of, Output& table) {
  static constexpr Format kRow = "(A,3I5,40F7.3)";
  // A span without figures still gets its row, with only the identifier and the years.
  if (!of.has_figures()) {
    table.write(kRow, series.identifier(), span);
    return;
  }
  table.write(kRow, series.identifier(), span, of.mean, of.median, of.minimum, of.maximum,
              of.sensitivity, of.deviation, of.skewness, of.kurtosis, of.variance_trend,
              std::span(of.partial_autocorrelations).first(kTabledOrders.size()));
}

/// Writes the lines of the report, and for each a row of the table if there is one.
class Describer {
 public:
  // Keeps references and a plain pointer, so the console, report and table must outlive it. A null
  // table means that no rows are written.
  Describer(Console& console, Output& report, Output* table)
      : console_(console), report_(report), table_(table) {}

  // The statistics line comes back with room at both ends, which is filled here with the running
  // number and identifier and with the note at column 110.
  void describe_whole(const Series& series, int number) {
    Text<132> line = describe(series, series.span());
    line.put(1, formatted("(I4,2X,A)", number, series.identifier()));
    line.put(110, "Entire series");
    report_.write_line(trimmed(line));
  }

  void describe_segments(const Series& series, Segments segments) {
    report_.write("(1X,131('-'))");
    // Each start gives a segment of full length. Segments overlap when the lag is shorter than the
    // length: 50 years with a lag of 25 share half with the next.
    for (const int start : qseg(series.span(), segments.years, segments.lag)) {
      Text<132> line = describe(series, YearSpan::starting(start, segments.years));
      line.put(7, series.identifier());
      report_.write_line(line);
    }
    report_.write("(1X,131('-'))");
  }

 private:
  // Also writes the table row, so rows come in the order of the report: the whole series, then its
  // segments.
  Text<132> describe(const Series& series, YearSpan span) {
    const Statistics statistics = stat2(console_, series.within(span));
    if (table_ != nullptr) write_row(series, span, statistics, *table_);
    return statistics_line(statistics, span.first);
  }

  Console& console_;
  Output& report_;
  Output* table_;
};

}  // namespace

// All questions are put before the first series is read, and the series then run through without a
// stop for answers. Each goes to the screen as one line, and in full to the report and, if wanted,
// the table.
void keztsa(Run& run) {
  constexpr int kSeriesToAHeading = 10;
  DataFile& data = run.files.arch(1, ExistingData{"DATA FOR STATISTICAL ANALYSIS"});
  const std::optional<Segments> segments = ask_segments(run.console);
  DataFile* table = open_table(run);

  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "TIME SERIES STATISTICS", report);
  report.write("(/' Data file: ',A)", to_largo(data.shown_name()));
  if (segments) {
    report.write(
        "(/' Statistics for entire series and for segments of',I5,"
        "' values lagged successively by',I5)",
        segments->years, segments->lag);
  }

  Describer describer(run.console, report, table);
  CodeWatch codes;
  int number = 0;
  while (const auto series = datol(data)) {
    ++number;
    codes.note(data, *series);
    run.console.write("(I6,2X,A,3I6,' years')", number, series->identifier(), series->span());
    // The heading stands above series 1, 11, 21 and so on.
    if (number % kSeriesToAHeading == 1) write_statistics_heading(report);
    describer.describe_whole(*series, number);
    // A segment as long as the series would only repeat the line for the whole, and a longer one
    // would not fit.
    if (segments && segments->years < series->years())
      describer.describe_segments(*series, *segments);
    if (table != nullptr) table->at_stop = AtStop::kept;  // a stop keeps the series described
  }
  // With no series read, the table is still marked for removal, so this stop leaves no empty one
  // behind.
  if (number == 0) fail(kNoSeries);
  codes.say(data);
}

}  // namespace kez
