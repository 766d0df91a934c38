// PLT: series drawn on a Tektronix graphics terminal, in up to three strips of 250 years.

#include <algorithm>
#include <cmath>

#include "files/series_reader.hpp"
#include "multivar/programs.hpp"
#include "multivar/tektronix.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

using tektronix::Point;
using tektronix::Terminal;

constexpr int kStrips = 3;
constexpr int kYearsToAStrip = 250;
constexpr int kYearsToATick = 50;
// Strips lie 200 apart, which leaves 40 below each for the years at the ticks.
constexpr float kStripHeight = 160;

/// The height of each value above the baseline. Without a range to scale, all lie on it.
Series heights_of(Series series) {
  // Zero lies on the baseline unless there are negative values, in which case the lowest does.
  // Values from 0.5 to 2 get a factor of 80, so 0.5 stands 40 high.
  const float low = std::min(0.0F, std::ranges::min(series.values));
  const float factor = kStripHeight / (std::ranges::max(series.values) - low);
  // When every value is 0, or all are the same negative number, the division gives infinity, which
  // is not normal, and the heights become 0.
  for (float& value : series.values) value = std::isnormal(factor) ? (value - low) * factor : 0;
  return series;
}

void draw_strip(Terminal& terminal, const Series& heights, YearSpan years, float baseline) {
  const auto foot = [&](int year) {
    // Four units to a year put the last of 250 steps at 1012, still on the screen.
    return Point{static_cast<float>(12 + 4 * (year - years.first)), baseline};
  };
  const auto above = [&](int year, float height) { return Point{foot(year).x, baseline + height}; };

  // The baseline is drawn from right to left.
  terminal.move_to(foot(years.last));
  terminal.draw_to(foot(years.first));
  terminal.move_to(above(years.first, heights.at(years.first)));
  for (int year = years.first + 1; year <= years.last; ++year) {
    const Point value = above(year, heights.at(year));
    terminal.draw_to(value);
    // The loop starts at the second year, so a strip that begins on a multiple of 50 has no tick
    // there. Negative years get none either.
    if (year < 0 || year % kYearsToATick != 0) continue;
    terminal.move_to(foot(year));
    terminal.draw_to(above(year, kStripHeight));
    terminal.ticdat(year, foot(year));
    // Leaves the text mode of ticdat and returns to the curve, so that the next stroke starts from
    // this value and not from the tick.
    terminal.move_to(value);
  }
}

/// Fills the screen with one series, and waits until the user has seen it.
void grafst(Run& run, Terminal& terminal, const Text<80>& title, const Series& series) {
  terminal.grapre();
  terminal.gtext(title, 401);
  terminal.gtext(formatted("('Ident: ',A)", to_largo(columns(series.title, 1, 76))), 402);
  terminal.gtext(
      Text<80>(formatted("('Time span',3I6,' years',T49,A)", series.span(), run.header.QTIME)),
      403);

  const Series heights = heights_of(series);
  for (int strip = 0; strip < kStrips; ++strip) {
    const int first = series.first_year + strip * kYearsToAStrip;
    // A strip takes in one year more than its 250 steps, the year with which the next begins: 1700
    // to 1950, then 1950 to 2200. The curve thus goes on without a gap. Three strips hold 751
    // years, and later ones are not drawn.
    const YearSpan years = overlap({first, first + kYearsToAStrip}, series.span());
    if (years.empty()) break;
    draw_strip(terminal, heights, years, static_cast<float>(500 - 200 * strip));
  }
  // The answer is not used; the question only holds the picture until a key is given.
  ask_letter(run.console, "$   ");
}

}  // namespace

void kezplt(Run& run) {
  Console& console = run.console;
  console.write(
      "(' Program will plot a time series on the screen.  If your terminal has Tektronix'/"
      "' graphics capability it will plot on the screen.  The alternative is to capture'/"
      "' the image via Ethernet or similar means, for printing.')");
  DataFile& data = run.files.arch(1, ExistingData{"TREE RING MEASUREMENTS"});
  const Text<80> title = geta<80>(console, "$|TITLE FOR PLOTS  (Series ID is automatic)");

  Terminal terminal(console);
  int to_skip = 0;  // counts the series at which the user chose to skip
  int number = 0;
  while (const auto series = datol(data)) {
    ++number;
    // The series at which the user answered S counts as the first one skipped. An answer of 3
    // passes over the next two and asks again at the third; 0 and 1 skip no more than the present
    // one.
    if (to_skip > 1) {
      --to_skip;
      continue;
    }
    console.write("(I4,2X,A,'  Span',3I6,' years')", number, series->identifier(), series->span());
    if (ask_letter(console, "      <CR> to plot;  S to skip;  / to quit") == 'S') {
      to_skip = geti(console, "Skip how many series  <1>");
      continue;
    }
    terminal.gtxg(tektronix::Mode::graphics);
    grafst(run, terminal, title, *series);
    // Comes after the answer in grafst, so the picture is not disturbed before the user has seen
    // it.
    terminal.gtxg(tektronix::Mode::text);
  }
  // Skipped series are counted too, so this stop means that the file gave none.
  if (number == 0) fail(kNoSeries);
}

}  // namespace kez
