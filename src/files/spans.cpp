/*
 * Measures how a set of series lies in time and reports it on the console. The overloads for a
 * file read its series into memory and hand them to the overload for series, so both forms work
 * alike. datdim builds on tspan and turns the span it finds into a working window around the data.
 */
#include "files/spans.hpp"

#include <algorithm>
#include <vector>

#include "files/series_reader.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

std::vector<Series> read_and_rewind(DataFile& file) {
  file.rewind();
  std::vector<Series> all = read_all_series(file);
  file.rewind();
  return all;
}

}  // namespace

DataSpan tspan(Console& console, std::span<const Series> all, SpanMode mode) {
  const bool common = mode == SpanMode::all_series;
  // Starts from the first series, since an overlap with the empty default span would stay empty.
  // Without series the default span stands and leads to the message below.
  YearSpan span = all.empty() ? YearSpan{} : all.front().span();
  for (const Series& series : all) {
    span = common ? overlap(span, series.span()) : joined(span, series.span());
  }
  if (span.empty()) {
    bell(console);
    console.write("(' No time interval is covered by all series')");
    return {};
  }
  console.write("(1X,A,3I6,' years',I6,' series')",
                common ? "All series cover" : "Time series span", span, length(all));
  return {span, length(all)};
}

DataSpan tspan(DataFile& file, SpanMode mode) {
  return tspan(file.console(), read_and_rewind(file), mode);
}

int tchec(Console& console, std::span<const Series> all, YearSpan interval) {
  const auto covers = [&](const Series& series) { return series.span().covers(interval); };
  const auto count = static_cast<int>(std::ranges::count_if(all, covers));
  // 1990 to 1900 gives -89; 64-bit arithmetic keeps extreme years from overflowing an int.
  const long long years = 1LL + interval.last - interval.first;  // as typed: reversed or huge
  console.write("(' Interval',3I6,' years is covered by',I6,' series')", interval.first,
                interval.last, years, count);
  return count;
}

int tchec(DataFile& file, YearSpan interval) {
  return tchec(file.console(), read_and_rewind(file), interval);
}

YearSpan datdim(Console& console, std::span<const Series> all) {
  const auto [span, series] = tspan(console, all);
  if (span.years() > kWindowYears) {
    bell(console);
    console.write("(T30,6I8)", span, series, span.years(), kWindowYears);
    fail(">> Data set exceeds dimensions");
  }
  // Data from 1900 to 1999 are 100 years, so the margin is 1998 and the window runs from -98 to
  // 3997. With an odd number of years the halving drops one.
  const int margin = (kWindowYears - span.years()) / 2;
  if (span.empty()) return {-margin, margin};
  return {span.first - margin, span.last + margin};
}

}  // namespace kez
