// YUR: turns the columns of a table into series, or into a table delimited by TABs.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/format_detection.hpp"
#include "files/measurement.hpp"
#include "files/row_format.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

constexpr int MAXCOL = 79;
// Has to stay a single digit, since coltab writes it into the format with I1.
constexpr int kMostDecimals = 9;
constexpr int kRowsPerNotice = 400;

using Row = std::vector<float>;

int ask_first_year(Console& console) {
  while (true) {
    const int year = geti(console, "Date of first year");
    if (is_possible_year(year)) return year;
    complain(console, "That is not a possible year");
  }
}

int ask_column_count(Console& console) {
  while (true) {
    const int count = geti(console, "Number of columns to read and convert");
    if (count > MAXCOL) {
      bell(console);
      console.write("(' Max number of columns is',I4)", MAXCOL);
    } else if (count < 1) {
      complain(console, "At least one column is needed");
    } else {
      return count;
    }
  }
}

int ask_decimals(Console& console) {
  while (true) {
    const int decimals = geti(console, "Number of decimals to conserve");
    // More than 9 is lowered to 9 without a message; only a negative number is asked for again.
    if (decimals >= 0) return std::min(decimals, kMostDecimals);
    complain(console, "The number of decimals cannot be negative");
  }
}

/// Writes the rows with TABs between their cells, twenty cells to a line.
void coltab(std::span<const Row> rows, DataFile& file) {
  Console& console = file.console();
  const int decimals = ask_decimals(console);
  // Built once for the whole table: 2 decimals give (F12.2).
  const BuiltFormat format(formatted("('(F12.',I1,')')", decimals));
  bool overflowed = false;
  for (int number = 1; number <= length(rows); ++number) {
    if (number % kRowsPerNotice == 0) console.write("(' Row',I8)", number);
    std::vector<std::string> cells;
    for (const float value : rows[number - 1]) {
      // F12.0 ends in a bare point, as in 15., so only the first 11 positions are kept to cut it
      // off. A number that does not fit is asterisks throughout and is still recognised by its
      // first one.
      cells.push_back(qfill(columns(formatted(format, value), 1, decimals == 0 ? 11 : 12)));
      overflowed = overflowed || cells.back().starts_with('*');
    }
    // The colon ends the line once the cells run out, so the last has no TAB after it. With 45
    // cells the format starts over twice, giving lines of 20, 20 and 5.
    file.write("(20(A:'\t'))", cells);
  }
  if (overflowed) {
    file.warn("Numbers too wide for their fields are written as asterisks in " + file.shown_name());
  }
  console.write("(I8,' rows',I8,' columns')", length(rows), length(rows.front()));
}

// Takes one column, counted from 1, down through the rows. The rows count as consecutive years:
// the first belongs to first_year, the next to the year after.
Series ask_series(Console& console, std::span<const Row> rows, int number, int first_year) {
  Series series = {geta(console, formatted("('$Column',I3,' identify')", number), 40), first_year};
  for (const Row& row : rows) series.values.push_back(row[number - 1]);
  return series;
}

}  // namespace

void kezyur(Run& run) {
  Console& console = run.console;
  DataFile& input = run.files.arch(1, ExistingFile{"DATA IN COLUMNS"});
  asomar(console, input);
  const RowFormat format(console, "FORMAT TO READ DATA  (<CR> strict columns)");
  const int first_year = ask_first_year(console);
  const int width = ask_column_count(console);
  DataFile& output = run.files.arch(2, NewFile{"NEW (reformatted)"});
  output.at_stop = AtStop::removed;
  const char QFORM = ask_letter(console, "FORMAT for new file:  <Compact>/Tab/Measurement");

  const std::vector<Row> rows = format.read_rows(input, width);
  console.write("(' Spans',2I6,I9,' data')", YearSpan::starting(first_year, length(rows)));
  // coltab reads the first row, so an empty table has to stop here. The output is already open and
  // is removed at this stop.
  if (rows.empty()) fail(">> No row of the table could be read");
  if (QFORM == 'T') {
    coltab(rows, output);
    return;
  }
  for (int number = 1; number <= width; ++number) {
    const Series series = ask_series(console, rows, number, first_year);
    // Any letter but T and M means Compact. The series go one after another into the same file.
    if (QFORM == 'M') {
      trrw(series, Precision::hundredths, output);
    } else {
      datw(series, output);
    }
  }
}

}  // namespace kez
