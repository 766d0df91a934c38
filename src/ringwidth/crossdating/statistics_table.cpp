/*
 * Prints a row of statistics for each checked series, a line of totals, and a boxed summary of the
 * run. write_statistics_table takes the figures from the series and its verdict, prints them and
 * adds them to a ColumnTotal each, whose means are weighted by rings. It returns the Totals that
 * write_summary prints, so the table has to come first.
 */
#include "ringwidth/crossdating/statistics_table.hpp"

#include <algorithm>
#include <array>

#include "ringwidth/crossdating/segment_table.hpp"

namespace kez::zen {
namespace {

constexpr int kSeriesPerPage = 48;
constexpr int kFewestForFigures = 3;  ///< an autocorrelation needs two pairs

/// The columns of figures, in the order of the table.
enum Column {
  // row_of lists its values and kFigures its fields in this order, so a new column needs its place
  // in both.
  kMean,
  kMaximum,
  kDeviation,
  kAutocorrelation,
  kSensitivity,
  kFilteredMaximum,
  kFilteredDeviation,
  kFilteredAutocorrelation,
  kColumns
};
using Row = std::array<std::optional<float>, kColumns>;

// The first field takes the correlation with the master, the next eight a Row, and the last the
// order.
constexpr Format kFigures = "(F8.3,2F7.2,3F7.3,F7.2,2F7.3,I4)";
constexpr Format kRule = "(' --- -------- ---------',3('  -----'),'   ------',8(' ----- '),' --')";

/// Sums up a column of the table, passing over the series that have no figure in it.
class ColumnTotal {
 public:
  void add(std::optional<float> figure, int rings) {
    if (!figure) return;
    weighted_sum_ += rings * *figure;
    largest_ = std::max(largest_, *figure);
    rings_ += rings;
  }
  // Each figure counts by its rings: 0.5 over 100 rings and 0.6 over 300 give 230 / 400 = 0.575.
  // The max only avoids a division by zero; without rings if_any returns no value.
  std::optional<float> mean() const { return if_any(weighted_sum_ / std::max(rings_, 1)); }
  std::optional<float> largest() const { return if_any(largest_); }

 private:
  std::optional<float> if_any(float figure) const {
    return rings_ > 0 ? std::optional(figure) : std::nullopt;
  }

  float weighted_sum_ = 0;
  float largest_ = 0;
  int rings_ = 0;
};

Row row_of(const DatedSeries& dated) {
  // An empty Row has no value in any column, so the totals pass over such a short series.
  if (dated.detrended.years() < kFewestForFigures) return {};
  const Summary& read = dated.as_read.summary;
  const Summary& filtered = dated.filtered.summary;
  return {read.mean,        read.maximum,     read.deviation,     dated.as_read.autocorrelation,
          read.sensitivity, filtered.maximum, filtered.deviation, dated.filtered.autocorrelation};
}

Row row_of(const std::array<ColumnTotal, kColumns>& totals) {
  Row row;
  for (int k = 0; k < kColumns; ++k) {
    // The maxima are summed up by the largest value, the other columns by their weighted mean.
    row[k] = k == kMaximum || k == kFilteredMaximum ? totals[k].largest() : totals[k].mean();
  }
  return row;
}

int flags_of(const Verdict& verdict, float critical) {
  return static_cast<int>(std::ranges::count_if(
      verdict.segments, [&](const Segment& segment) { return flag_of(segment, critical) != ' '; }));
}

void write_heading(const Options& options, Pages& pages, Output& report) {
  page(pages, "PART 7:  DESCRIPTIVE STATISTICS: " + options.title.str(), report);
  report.write(R"((/T49,'Corr   //-------- Unfiltered --------\\  //---- Filtered -----\\'))");
  report.write(
      "(T24,3('    No.'),T49,'with   Mean   Max     Std   Auto   Mean   Max     Std   Auto  AR'"
      "/' Seq Series   Interval   Years  Segmt  Flags   Master  msmt   msmt    dev   corr   sens  "
      "',"
      "'value    dev   corr  ()')");
  report.write(kRule);
}

}  // namespace

Totals write_statistics_table(std::span<const Verdict> verdicts, const Options& options,
                              Pages& pages, Output& report) {
  Totals totals;
  ColumnTotal correlations;
  std::array<ColumnTotal, kColumns> columns;
  int NSEGT = 0;
  int all_flags = 0;
  for (const Verdict& verdict : verdicts) {
    // The count before the increment starts a page at series 1, 49 and 97; after it, totals.series
    // is the number shown in the row.
    if (totals.series++ % kSeriesPerPage == 0) write_heading(options, pages, report);
    const Series& series = verdict.series();
    const Row row = row_of(*verdict.dated);
    const int flags = flags_of(verdict, options.CRITR);
    // Given only along with the other figures, which a series of under three years lacks.
    const auto order = row[kMean] ? std::optional(verdict.dated->order) : std::nullopt;
    report.write("(1X,I3,1X,A,2I5,3I7,A)", totals.series, series.identifier(), series.span(),
                 length(verdict.segments), flags,
                 formatted(kFigures, verdict.correlation, row, order));

    totals.rings += series.years();
    totals.rings_checked += verdict.checked.years();
    NSEGT += length(verdict.segments);
    all_flags += flags;
    // Weighted by the years compared, not by the whole series: with 100 of 150 rings checked, the
    // weight is 100 here and 150 in the columns below.
    correlations.add(verdict.correlation, verdict.checked.years());
    for (int k = 0; k < kColumns; ++k) columns[k].add(row[k], series.years());
  }
  totals.intercorrelation = correlations.mean();
  totals.sensitivity = columns[kSensitivity].mean();
  report.write(kRule);
  report.write("(1X,'Total or mean:',T24,3I7,A)", totals.rings, NSEGT, all_flags,
               formatted(kFigures, totals.intercorrelation, row_of(columns)));
  return totals;
}

void write_summary(const Totals& totals, YearSpan master, int flagged, int first_column,
                   Output& output) {
  // The column counts from 1, which gives no indent; a lower value would make the count negative.
  const std::string indent(first_column - 1, ' ');
  // Each text must be 32 characters long, since the frame adds eight to match the 40 stars above
  // and below: the first label has 22 and its number 10. The letters read ZENOTAR downwards, so
  // the order of the lines matters.
  const auto line = [&](char letter, const std::string& text) {
    output.write("(A,'*',A,'* ',A,' *',A,'*')", indent, letter, text, letter);
  };
  output.write("(/A,40('*'))", indent);
  line('Z', formatted("('Number of dated series',I10)", totals.series));
  line('E', formatted("('Master series',3I5,' yrs')", master));
  line('N', formatted("('Total rings in all series',I7)", totals.rings));
  line('O', formatted("('Total dated rings checked',I7)", totals.rings_checked));
  line('T', formatted("('Series intercorrelation',F9.3)", totals.intercorrelation));
  line('A', formatted("('Average mean sensitivity',F8.3)", totals.sensitivity));
  line('R', formatted("('Segments, possible problems',I5)", flagged));
  output.write("(A,40('*'))", indent);
}

}  // namespace kez::zen
