#include "ringwidth/crossdating/segment_table.hpp"

#include <algorithm>

namespace kez::zen {
namespace {

constexpr int kColumns = 20;
constexpr int kSeriesPerPage = 46;

/// The years at which the columns start: that of a series' first segment, then one for each other.
YearSpan columns_of(const Verdict& verdict, int lag) {
  if (verdict.segments.empty()) return {};
  const int first = floor_to(verdict.checked.first, lag);
  return {first, first + (length(verdict.segments) - 1) * lag};
}

/// A correlation with flag B is tabulated with the precision that it has beside an offset of 100.
float tabulated(const Segment& segment) {
  return segment.best_shift == 0 ? segment.as_dated() : (segment.as_dated() + 100) - 100;
}

void write_heading(YearSpan headed, const Options& options, Pages& pages, Output& report) {
  std::vector<int> starts;
  std::vector<int> ends;
  for (int start = headed.first; start <= headed.last; start += options.NLAG) {
    starts.push_back(start);
    ends.push_back(start + options.NSEG - 1);
  }
  page(pages, "PART 5:  CORRELATION BY SEGMENTS OF SERIES: " + options.title.str(), report);
  report.write("(' Correlations of',I4,'-year dated segments, lagged',I4,' years')", options.NSEG,
               options.NLAG);
  report.write(
      "(' Flags:  __A = correlation under',F8.4,' but highest as dated;  ',"
      "'__B = correlation higher at other than dated position'//' Seq Series   Interval',T25,20I5)",
      options.CRITR, starts);
  report.write("(T25,20I5/' --- -------- ---------',T25,20(' ----'))", ends);
}

void write_row(const Verdict& verdict, int number, YearSpan block, const Options& options,
               Output& report) {
  const YearSpan own = columns_of(verdict, options.NLAG);
  const YearSpan shown = overlap(own, block);
  if (shown.empty()) return;
  std::array<Text<5>, kColumns> values;
  std::array<Text<5>, kColumns> flags;
  values.fill(kEmptyCell);
  for (int start = shown.first; start <= shown.last; start += options.NLAG) {
    const Segment& segment = verdict.segments[(start - own.first) / options.NLAG];
    const int cell = (start - block.first) / options.NLAG;
    const char flag = flag_of(segment, options.CRITR);
    values[cell] = correlation_cell(tabulated(segment));
    if (flag != ' ') flags[cell] = formatted("(' ___',A)", flag);
  }
  const Series& series = verdict.series();
  report.write("(I4,1X,A,2I5,T25,20A)", number, series.identifier(), series.first_year,
               series.last_year(), values);
  report.write("('+',T26,20A)", flags);
}

}  // namespace

char flag_of(const Segment& segment, float critical) {
  if (segment.best_shift != 0) return 'B';
  return segment.as_dated() < critical ? 'A' : ' ';
}

void sgtbl(std::span<const Verdict> verdicts, YearSpan replicated, const Options& options,
           Pages& pages, Output& report) {
  if (replicated.empty()) return;
  const int lag = options.NLAG;
  // Columns start every `lag` years, from the multiple of the lag below the first year in which
  // the master has two series. Those years hold one column for each lag, and a heading names each
  // start whose lag ends within them.
  const int first_start = floor_to(replicated.first - 1, lag);
  const int last_in_master = first_start + floor_to(replicated.years() - 1, lag);
  const int last_whole_lag = replicated.last - lag + 1;
  // A segment may start later still; its column gets a heading all the same.
  YearSpan with_segments;
  for (const Verdict& verdict : verdicts) {
    with_segments = joined(with_segments, columns_of(verdict, lag));
  }
  const int last_headed = std::max(last_whole_lag, with_segments.last);
  const int last_start = std::max(std::min(last_in_master, last_whole_lag), with_segments.last);

  for (int first = first_start; first <= last_start; first += kColumns * lag) {
    const YearSpan block = {first, first + (kColumns - 1) * lag};
    const YearSpan headed = {first, std::clamp(last_headed, block.first, block.last)};
    for (int i = 0; i < length(verdicts); ++i) {
      if (i % kSeriesPerPage == 0) write_heading(headed, options, pages, report);
      write_row(verdicts[i], i + 1, block, options, report);
    }
  }
}

}  // namespace kez::zen
