// SCA: scattergrams of two series, or of two columns of a table.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "files/coded_values.hpp"
#include "files/format_detection.hpp"
#include "files/row_format.hpp"
#include "files/series_reader.hpp"
#include "multivar/programs.hpp"
#include "multivar/scattergram.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

using Symbols = std::vector<Text<3>>;

// The two sides of a plot. Picked from a data file, they may cover different years, and kezsca
// cuts them to their overlap; read from a table, they have the same first year and the same
// length.
struct Vectors {
  Series x;
  Series y;
};

// Treats the file as a ring, so a search may run past its end. A second failure, right after the
// rewind, means that there is no series at all, and stopping there keeps choose_series from
// looping forever.
Series next_series_in_cycle(DataFile& data) {
  if (auto series = datol(data)) return *series;
  bell(data.console());
  data.console().write("(/T20,'End of file, returning to start')");
  data.rewind();
  if (auto series = datol(data)) return *series;
  fail(kNoSeries);
}

/// Nothing when the user quits.
std::optional<Series> choose_series(DataFile& data, int vector) {
  while (true) {
    Series series = next_series_in_cycle(data);
    data.console().write("(/' Plot this series as vector',I2/8X,A,3I5,' values')", vector,
                         Text<12>(series.title), series.span());
    const char answer = ask_letter(data.console(), "Yes, <No>, Rewind, Quit");
    if (answer == 'Y') return series;
    if (answer == 'Q') return std::nullopt;
    // Any answer but Y, Q and R passes on to the next series. After R the next one read is the
    // first of the file.
    if (answer == 'R') data.rewind();
  }
}

std::optional<Vectors> choose_two_series(DataFile& data) {
  const auto x = choose_series(data, 1);
  if (!x) return std::nullopt;
  // The search for Y goes on from where the choice of X left the file. The same series can still
  // be chosen twice, after a rewind or a full round.
  const auto y = choose_series(data, 2);
  if (!y) return std::nullopt;
  return Vectors{*x, *y};
}

/// Reads pairs of columns from a table, whose layout is asked for once.
class TableReader {
 public:
  // Reads and asks nothing yet, because kezsca builds the reader whatever the format of its data.
  explicit TableReader(DataFile& table) : table_(table), console_(table.console()) {}

  /// Asks for two columns and reads them; nothing when the user quits. The first number of the
  /// first row stands for the first year of both.
  std::optional<Vectors> cols2() {
    console_.write("(A)", "");  // the preview goes over a line of its own, not the plot's summary
    asomar(console_, table_);
    if (!QH) ask_layout();
    // The heading is skipped again for every plot, though its length is asked for only once.
    const int skipped = skip_heading();

    const int x_column = ask_column("Number of FIRST  column to plot  (X)");
    if (x_column == 0) return std::nullopt;
    const int answer = ask_column("Number of SECOND column to plot  (Y)");
    // A second answer of 0 means the column next to the first: 3 and then 0 plots column 3 against
    // column 4. For the first column 0 means quit, so x_column is at least 1 here.
    Vectors vectors = read_columns(x_column, answer == 0 ? x_column + 1 : answer, skipped);
    console_.write("(I8,' data in 2 columns')", vectors.x.years());
    return vectors;
  }

 private:
  void ask_layout() {
    QH = true;
    lines_to_skip_ = geti(console_, "How many lines to skip");
    format_.emplace(console_, "FORMAT to read data   <CR> = strict columns)");
  }

  /// The number of lines skipped, fewer than asked when the table is shorter.
  int skip_heading() {
    int skipped = 0;
    for (; skipped < lines_to_skip_; ++skipped) {
      const auto line = table_.read_line();
      if (!line) break;
      console_.write("(1X,A)", Text<80>(*line));
    }
    return skipped;
  }

  // Lets 0 through, since cols2 gives it a meaning of its own for each of the two columns.
  int ask_column(std::string_view prompt) {
    while (true) {
      const int number = geti(console_, prompt);
      if (number >= 0 && number < kImpossibleYears) return number;
      complain(console_, "There is no such column");
    }
  }

  Vectors read_columns(int x_column, int y_column, int lines_before) {
    Vectors vectors;
    vectors.x.title = geta(console_, "  Ident for FIRST  column selected  (X)", 80);
    vectors.y.title = geta(console_, "  Ident for SECOND column selected  (Y)", 80);
    const auto rows = format_->read_rows(table_, std::max(x_column, y_column), lines_before);
    for (const std::vector<float>& row : rows) {
      // Only the first row gives a year. Later rows count on from it one by one, whatever their
      // first column holds: if the first row starts with 1900, the third is 1902.
      if (vectors.x.values.empty()) vectors.x.first_year = vectors.y.first_year = nint(row[0]);
      // The user counts columns from 1, the row from 0.
      vectors.x.values.push_back(row[x_column - 1]);
      vectors.y.values.push_back(row[y_column - 1]);
    }
    return vectors;
  }

  DataFile& table_;
  Console& console_;
  bool QH = false;  ///< whether the layout has been asked for
  int lines_to_skip_ = 0;
  // Empty until ask_layout fills it, so cols2 must have called that before read_columns uses it.
  std::optional<RowFormat> format_;
};

// Numbers the points by year or from a number typed, keeping the last three digits so that they
// fit a symbol: 1998 to 2001 become 998, 999, 0 and 1. They are set flush right, which puts the
// last digit in the point's own column.
Symbols numbered_symbols(Console& console, YearSpan span) {
  console.write("(/' Data span',3I5,' values')", span);
  const int answer = geti(console, "Number with which to start  <First year>");
  Symbols symbols(span.years());
  // An answer of 0 selects the first year, so it cannot be used to start the numbers at 0.
  for (std::int64_t number = answer == 0 ? span.first : answer; Text<3> & symbol : symbols) {
    symbol = formatted("(I3)", number++ % 1000);
  }
  return symbols;
}

// Leaving the first symbol blank, or typing the plain one, ends the questions and makes every
// point plain. A later blank makes just that point plain.
Symbols typed_symbols(Console& console, int points) {
  Symbols symbols(points, kPlainPoint);
  for (int i = 0; i < points && (i == 0 || symbols[0] != kPlainPoint); ++i) {
    console.write("(' Data point',I5)", i + 1);
    const Text<3> answer = geta<3>(console, "$  Symbol");
    if (!is_blank(answer)) symbols[i] = answer;
  }
  return symbols;
}

/// None, and a message, when the file has too few.
Symbols symbols_from_file(Run& run, int points) {
  DataFile& file = run.files.arch(51, ExistingFile{"FILE OF SYMBOLS (1 to 3 chars)"});
  Symbols symbols(points);
  // With no points to name, nothing is read from the file. After a failed read the empty list
  // returned is shorter than the span, which makes choose_symbols ask again.
  if (points == 0 || read(file, "(A)", symbols) == ReadOutcome::done) return symbols;
  bell(run.console);
  run.console.write("(/T20,'>> File does not contain',I5,' symbols')", points);
  return {};
}

/// Leaves a symbol for every year of the span in the list, which comes from the plot before.
void choose_symbols(Run& run, YearSpan span, Symbols& list) {
  Console& console = run.console;
  const int points = span.years();
  while (true) {
    console.write(
        "(/' Please choose:'/'  <N> Numbered points'/"
        "'   R: Read file of symbols for each point')");
    const char choice = ask_letter(console, "  S: Symbols typed for each point");
    if (is_one_of(choice, "N ")) {
      list = numbered_symbols(console, span);
    } else if (!is_one_of(choice, "SR")) {
      bell(console);
      continue;
    } else if (!list.empty() && !is_blank(list[0]) &&
               ask_default_yes(console, "Use the same symbols as before <Y>/N")) {
      // The list grows but is never cut, so symbols beyond a short span remain for a longer one.
      // With 60 kept, a span of 40 leaves 60 and a span of 80 adds 20 plain ones. Symbols go by
      // position and not by year: the first belongs to the first year of whatever span is plotted.
      list.resize(std::max(length(list), points), kPlainPoint);
    } else {
      list = choice == 'S' ? typed_symbols(console, points) : symbols_from_file(run, points);
    }
    // scatgm takes a symbol for each point by index, so a shorter list must not leave this loop.
    if (length(list) >= points) return;
  }
}

void show_fit(Console& console, const Vectors& vectors, YearSpan common) {
  if (common.empty()) complain(console, "The two vectors have no years in common");
  const auto [r, line] = fit_scatter(console, vectors.x.within(common), vectors.y.within(common));
  console.write(
      "(/' XY plot',3I5,' values',2(2X,A)/' Correlation',F7.3,' Slope',F9.3,' Intercept',F9.3)",
      common, Text<16>(vectors.x.title), Text<16>(vectors.y.title), r, line.slope, line.intercept);
}

}  // namespace

// Plots pair after pair until the user quits a choice. What is declared before the loop lasts from
// plot to plot: the table's layout, the page count, the title and the symbols, each of which a
// later plot can use again.
void kezsca(Run& run) {
  constexpr int kLongestIdentifier = 79;
  DataFile& data = run.files.arch(1, ExistingData{"DATA TO PLOT"});
  DataFile& report = run.files.arch(6, AutomaticName{".OUT"});
  run.files.echoes_titles = false;

  TableReader table(data);
  Pages pages{run.header};
  std::string title;
  Symbols symbols;
  CodeWatch codes;
  while (const auto vectors =
             data.QFMT == DataFormat::spreadsheet ? table.cols2() : choose_two_series(data)) {
    // For a table this is the whole span, as both columns start in the same year.
    const YearSpan common = overlap(vectors->x.span(), vectors->y.span());
    if (data.QFMT != DataFormat::spreadsheet) {
      codes.note(data, vectors->x, common);
      codes.note(data, vectors->y, common);
    }
    show_fit(run.console, *vectors, common);
    const std::string typed = geta(run.console, "$|TITLE FOR THIS PLOT (= Same title)", 80);
    // Anything that begins with an equals sign keeps the title before, which is empty at the first
    // plot.
    if (!typed.starts_with('=')) title = typed;
    choose_symbols(run, common, symbols);
    // Scattergram holds views only. The title, vectors and symbols they look at must stay
    // unchanged until the call returns.
    scatgm(run.console,
           {.title = title,
            .x_identifier = columns(vectors->x.title, 1, kLongestIdentifier),
            .y_identifier = columns(vectors->y.title, 1, kLongestIdentifier),
            .x_label = " ",
            .y_label = " ",
            .x = vectors->x.within(common),
            .y = vectors->y.within(common),
            .symbols = symbols},
           pages, report);
  }
  codes.say(data);
  run.files.echoes_titles = true;
}

}  // namespace kez
