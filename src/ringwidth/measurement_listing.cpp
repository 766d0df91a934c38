// LRM: lists ring measurements side by side, in sections of twenty years.

#include "files/series_reader.hpp"
#include "files/spans.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"
#include "shell/report.hpp"

namespace kez {
namespace {

constexpr int kSectionYears = 20;
constexpr float kSmallestRing = 0.0001F;
constexpr float kSharpChange = 0.2F;

/// A ring in hundredths of a millimetre, marked when it differs sharply from the one before.
Text<5> cell_of(const Series& series, int year) {
  if (!series.span().contains(year)) return "   - ";
  const float width = series.at(year);
  Text<5> cell = width >= kSmallestRing ? formatted("(I5)", nint(100 * width)) : "**AB*";
  // The first ring has no predecessor, and the lookup below would leave the series.
  if (year == series.first_year) return cell;
  const float previous = series.at(year - 1);
  // Two rings of zero width would otherwise divide by zero.
  if (width + previous == 0) return cell;
  // Relative to the mean of the two widths: 1.00 to 1.25 gives 0.5 / 2.25 = 0.22 and is marked,
  // 1.00 to 1.20 gives 0.18 and is not.
  const float change = 2 * (width - previous) / (width + previous);
  if (change <= -kSharpChange) cell.put(1, '\\');
  if (change >= kSharpChange) cell.put(1, '/');
  return cell;
}

void write_section(std::span<const Series> all, YearSpan section, Output& report) {
  const std::vector<int> years = each_year(section);
  report.write(
      "(/5X,'Seq  Series  Beg / End',T29,20I5/5X,'--- -------- ---------',T29,20(' ----'))", years);
  for (int k = 0; k < length(all); ++k) {
    const Series& series = all[k];
    // A series outside the section gets no line, yet the others keep their sequence number in the
    // file, since k still counts it.
    if (overlap(series.span(), section).empty()) continue;
    std::array<Text<5>, kSectionYears> cells;
    std::ranges::transform(years, cells.begin(), [&](int year) { return cell_of(series, year); });
    report.write("(I8,1X,A,2I5,(T29,20A))", k + 1, series.identifier(), series.first_year,
                 series.last_year(), cells);
  }
  report.write("(28X,20(' ----')/28X,20I5)", years);
}

/// Writes the sections, the last of which ends with the span.
void lismsm(Console& console, std::span<const Series> all, YearSpan span, Output& report) {
  const int sections = (span.years() + kSectionYears - 1) / kSectionYears;
  console.write("(/' Sections',I5)", sections);
  for (int number = 1; number <= sections; ++number) {
    // Counted back from the last year: for 1901 to 1950 there are 3 sections, 1891-1910, 1911-1930
    // and 1931-1950, so spare years lie before the span.
    const int end = span.last - (sections - number) * kSectionYears;
    const YearSpan section = {end - kSectionYears + 1, end};
    console.write("(' Section',3I6)", number, section.first, section.last);
    write_section(all, section, report);
  }
  report.write("(3X,125('='))");
}

}  // namespace

void kezlrm(Run& run) {
  DataFile& data = run.files.arch(1, ExistingData{"TREE RING MEASUREMENTS"});
  const auto [span, count] = tspan(data);
  // Stops before the report is opened, so an input without series leaves no report begun.
  if (count == 0) fail(kNoSeries);
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  Pages pages{run.header};
  page(pages, "LIST OF RING MEASUREMENTS", report);
  report.write("(9X,'Tree-ring data file: ',A)", data.shown_name());

  // Held in memory because every section goes through all the series again; the data file can
  // therefore be closed before the listing starts.
  std::vector<Series> all;
  while (length(all) < count) {
    auto series = datol(data);
    if (!series) break;
    run.console.write("(I6,1X,A,3I5)", length(all) + 1, series->identifier(), series->span());
    all.push_back(std::move(*series));
  }
  data.close();
  run.console.write("(/I10,' dated series covering',2I5,' (',I4,' years)')", length(all),
                    span.first, span.last, span.years());
  lismsm(run.console, all, span, report);
}

}  // namespace kez
