/*
 * Draws each series as one line of text with a cell per decade, beside its identifier, number and
 * years. hisst walks the series in order, opens a page with the century scale before each block of
 * fifty and closes the block with the same scale. bar_of draws the line for one series and places
 * its marks through cell_of.
 */
#include "ringwidth/crossdating/time_plot.hpp"

#include <algorithm>
#include <array>

namespace kez::zen {
namespace {

constexpr int kFirstDecade = 98;
constexpr int kLastDecade = 200;
constexpr int kSeriesPerPage = 50;
constexpr std::array kCenturies = {1000, 1100, 1200, 1300, 1400, 1500,
                                   1600, 1700, 1800, 1900, 2000};

using Bar = Text<kLastDecade - kFirstDecade + 1>;

// Cells count from 1, and decades off the scale fall on its end cells: 98 or earlier gives 1, 100
// gives 3, and 200 or later gives 103, the width of Bar.
int cell_of(int decade) {
  return std::clamp(decade, kFirstDecade, kLastDecade) - kFirstDecade + 1;
}

Bar bar_of(YearSpan span) {
  Bar bar;
  for (int decade = 100; decade <= kLastDecade; decade += 5) bar.put(cell_of(decade), '.');
  const int first = span.first / 10;
  const int last = span.last / 10;
  bar.fill(cell_of(first), cell_of(last), '=');
  // An end is marked only when it lies on the scale, so a series from 950 runs to the left edge
  // without '<'. If both ends share a decade, '>' replaces '<'.
  if (first >= kFirstDecade) bar.put(cell_of(first), '<');
  if (last <= kLastDecade) bar.put(cell_of(last), '>');
  return bar;
}

}  // namespace

void hisst(std::span<const Series> all, std::string_view title, Pages& pages, Output& report) {
  for (int number = 1; const Series& series : all) {
    if (number % kSeriesPerPage == 1) {
      page(pages, formatted("('PART 2:  TIME PLOT OF TREE-RING SERIES: ',A)", title), report);
      report.write(
          "(I5,10I10,T119,'Beg   End'/T106,'Ident    Seq year year  Yrs'"
          "/'   :',20('    :'),T106,'-------- --- ---- ---- ----')",
          kCenturies);
    }
    report.write("(T2,A,T106,A,I4,3I5)", bar_of(series.span()), series.identifier(), number,
                 series.span());
    if (number % kSeriesPerPage == 0 || number == length(all)) {
      report.write("(/'   :',20('    :')/I5,10I10)", kCenturies);
    }
    ++number;
  }
}

}  // namespace kez::zen
