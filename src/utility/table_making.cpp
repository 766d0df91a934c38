// YUX: gathers series from any number of files into a table with a row for each year.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_slots.hpp"
#include "files/monthly.hpp"
#include "files/series_lines.hpp"
#include "files/series_reader.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "utility/programs.hpp"

namespace kez {
namespace {

constexpr int MAXCOL = 79;

using Cell = Text<8>;
// The length 8 is given because a string_view built from the bare literal would end at its first
// NUL and be empty.
constexpr Cell kNullCell = std::string_view("\0\0\0\0\0\0\0\0", 8);

enum class Extent { inclusive, exclusive };
enum class Headings { identifiers, asked, none };

struct Column {
  Cell heading;
  Series series;
};

struct Table {
  Extent extent = Extent::inclusive;
  char DELIM = ' ';                  ///< stands before each cell
  Cell MISS = kNullCell;             ///< the cell of a year without a value
  Headings QHEAD = Headings::asked;  ///< of the columns
  std::vector<Column> columns;

  /// The years of the rows. It is reversed when an exclusive table has no year left.
  YearSpan span() const {
    // Starts from the first column, not from a default YearSpan, so that only the years of the
    // series count. With 1900 to 1950 and 1940 to 2000, an exclusive table has the rows 1940 to
    // 1950, an inclusive one 1900 to 2000.
    YearSpan years = columns.empty() ? YearSpan{} : columns.front().series.span();
    for (const Column& each : columns) {
      years = extent == Extent::exclusive ? overlap(years, each.series.span())
                                          : joined(years, each.series.span());
    }
    return years;
  }
};

Table ask_layout(Console& console) {
  Table table;
  console.write(
      "(/' The new file will be either:'"
      "//6X,'Inclusive:  the entire extent of all series; missing data'"
      "/9X,'are indicated as the user specifies (default); or'"
      "//6X,'Exclusive:  only the part of each series spanning the common interval.'/)");
  if (ask_letter(console, "Select  <I> INCLUSIVE or  E: EXCLUSIVE") == 'E') {
    table.extent = Extent::exclusive;
  }

  console.write("(/' Columns in the new file may be SPACE, TAB or COMMA delimited.'/)");
  table.DELIM = ask_letter(console, "$Type here the character you wish as delimiter");
  // Concerns the answer just read, so it has to come before the next question. A typed tab
  // overrides the letter that ask_letter returned.
  if (console.answer_began_with_tab()) table.DELIM = '\t';

  // Rows of an exclusive table lie within each series, so no series lacks a cell and the question
  // is left out.
  if (table.extent == Extent::inclusive) {
    console.write("(/' Type exactly what will appear for missing data ')");
    const Cell typed = geta<8>(console, "$(For null (nothing) type #)");
    // A # anywhere in the answer keeps the eight NULs.
    if (!is_one_of('#', typed)) table.MISS = typed;
  }

  if (ask_letter(console, "COLUMN HEADINGS: I = Same as series identification") == 'I') {
    table.QHEAD = Headings::identifiers;
  } else {
    console.write("(' If any column is unnamed, no column headings will appear.'/)");
  }
  return table;
}

/// Asks for the heading of a column, and sets it so that it ends in position 7.
Cell qid(Console& console) {
  const std::string answer = geta(console, "$IDENTIFY COLUMN (1 to 7 characters)", 7);
  Cell heading;
  // ABC, of length 3, is put at position 5 and fills 5 to 7. Position 8 stays blank. An empty
  // answer leaves the whole cell blank, which add_column takes as a sign to drop the headings.
  heading.put(8 - length(answer), answer);
  return heading;
}

/// False, after a message, when the table is full.
bool add_column(Console& console, Table& table, Column added) {
  // Comes first so that no heading is asked for a column that cannot be added.
  if (length(table.columns) >= MAXCOL) {
    bell(console);
    console.write("(' Data capacity filled with',I4,' series')", MAXCOL);
    return false;
  }
  if (table.QHEAD == Headings::asked) {
    added.heading = qid(console);
    // One blank heading turns off the heading line for the whole table. The column itself still
    // goes in, and later ones are no longer asked about.
    if (is_blank(added.heading)) table.QHEAD = Headings::none;
  }
  table.columns.push_back(std::move(added));
  return true;
}

void show_source(Console& console, const Text<80>& title, YearSpan span) {
  console.write("(/T2,A/' Spans',3I6,' data')", title, span);
}

void take_months(Console& console, const MonthlyTable& months, Table& table) {
  show_source(console, months.title, months.span());
  while (true) {
    console.write("(/T2,A)", Text<80>(months.title));
    const int month = geti(console, "Month or column to take (1 to 12;  <CR> close)");
    if (month < 1 || month > kMonths) return;
    Series series = {months.title, months.first_year, months.column(month)};
    if (!add_column(console, table, {" " + months.title, std::move(series)})) return;
  }
}

void take_series(DataFile& file, Table& table) {
  Console& console = file.console();
  char answer = ' ';
  while (auto series = datol(file)) {
    show_source(console, series->title, series->span());
    // The answer outlives the turn of the loop: after A the remaining series go in without a
    // question, while Y or N holds for one series.
    if (answer != 'A') answer = ask_letter(console, "INCLUDE THIS SERIES?  <Yes>/No/All/Quit");
    if (answer == 'Q') return;
    if (answer == 'N') continue;
    // Copied before the series is moved from in the next line.
    const Cell heading = columns(series->title, 1, 7);
    if (!add_column(console, table, {heading, std::move(*series)})) return;
  }
}

/// Adds the series or months that the user chooses from one file.
void leeyux(DataFile& file, Table& table) {
  if (file.QFMT != DataFormat::monthly) {
    take_series(file, table);
  } else if (const auto data = cldmr(file)) {
    take_months(file.console(), data->table, table);
  }
}

/// Removes the first column that shares no year with all those before it.
void drop_first_stranger(std::vector<Column>& taken) {
  // Needs at least one column. With 1900 to 1950, 1940 to 1980 and 1960 to 2000, the first two
  // leave 1940 to 1950, so the third is removed although it meets the second.
  YearSpan common = taken.front().series.span();
  for (auto each = taken.begin(); each != taken.end(); ++each) {
    common = overlap(common, each->series.span());
    if (common.empty()) {
      // Erasing makes the iterator invalid, hence the return at once.
      taken.erase(each);
      return;
    }
  }
}

// Drops columns until the table has at least one year or no column left. One file may bring
// several that have to go, and each turn removes one.
void settle_span(Console& console, Table& table) {
  while (!table.columns.empty()) {
    const auto [first, last] = table.span();
    console.write("(/' Table will span',I5,' to',I5,I7,' data in',I4,' columns'/)", first, last,
                  last - first + 1, length(table.columns));
    if (first <= last) return;
    console.write("(/' Series does not overlap; not in new file')");
    drop_first_stranger(table.columns);
  }
}

void gather_columns(Run& run, Table& table) {
  while (true) {
    // Stands at the head of the loop so that the columns of the last file are settled too before
    // either return.
    settle_span(run.console, table);
    run.console.write("(/1X,80('-'))");
    const int next = length(table.columns) + 1;
    if (next > MAXCOL) return;
    const std::string heading = formatted("('FILE',I4,' OF DATA (<CR> to exit)')", next);
    DataFile& file = run.files.arch(1, ExistingData{heading});
    if (file.is_scratch()) return;
    leeyux(file, table);
    file.close();
  }
}

Cell cell_of(const Series& series, int year, const Cell& missing) {
  if (!series.span().contains(year)) return missing;
  const std::string number = formatted("(F8.3)", series.at(year));
  // A cell is 8 wide: 9999.999 just fits, 12345.678 would come out as asterisks. The run stops
  // instead of writing them.
  if (number.starts_with('*')) {
    fail(">> " + named(series) + " has a value too wide for the table in year " +
         std::to_string(year));
  }
  return number;
}

void write_heading_line(const Table& table, bool with_names, Output& file) {
  std::vector<std::pair<char, Cell>> cells;
  if (with_names) cells.emplace_back(table.DELIM, "Ident");
  for (const Column& each : table.columns) cells.emplace_back(table.DELIM, each.heading);
  // The count includes the column of names: three series with names give 4_Col.
  file.write("(I3,'_Col',999A)", length(cells), cells);
}

/// The first column comes from `names`, unless that stands for no file.
void write_rows(const Table& table, TextFile& names, Output& file) {
  static constexpr Format kUsualRow = "(I4,999A)";
  static constexpr Format kWideRow = "(I6,999A)";
  const YearSpan span = table.span();
  // Four positions hold -999 to 9999. A span that goes beyond them widens the year in each row, so
  // that the columns stay in line.
  const Format& row = span.first < -999 || span.last > 9999 ? kWideRow : kUsualRow;
  std::vector<std::pair<char, Cell>> cells;
  for (int year = span.first; year <= span.last; ++year) {
    cells.clear();
    if (!names.is_scratch()) {
      // Takes one line for each year, in order, so the first name belongs to the first row. When
      // the names run out, the missing cell stands in, also in an exclusive table, where it is the
      // eight NULs.
      cells.emplace_back(table.DELIM, names.read_line().value_or(table.MISS.view()));
    }
    for (const Column& each : table.columns) {
      cells.emplace_back(table.DELIM, cell_of(each.series, year, table.MISS));
    }
    file.write(row, year, cells);
  }
}

}  // namespace

void kezyux(Run& run) {
  run.console.write(
      "(/' This program prepares a file with up to',I4,' time series in columns with'"
      "/' optional identification at the head of each column.  Series may come from'"
      "/' one file or several files in different formats.'/)",
      MAXCOL);
  DataFile& output = run.files.arch(2, NewFile{"NEW FILE IN COLUMN FORMAT"});
  // Set before the rows are written, because cell_of can stop the run halfway through them, and
  // the unfinished file should then go.
  output.at_stop = AtStop::removed;
  Table table = ask_layout(run.console);
  gather_columns(run, table);
  DataFile& names = run.files.arch(5, ExistingFile{"ALPHANUMERIC NAMES IN COLUMN  (<CR> if none)"});
  const bool with_names = !names.is_scratch();

  if (table.QHEAD != Headings::none) write_heading_line(table, with_names, output);
  write_rows(table, names, output);
  output.close();
  run.console.write("(/I4,' columns spanning',I5,' to',I5,I6,' years'/T15,'in file ',A/)",
                    length(table.columns) + (with_names ? 1 : 0), table.span(),
                    output.shown_name());
}

}  // namespace kez
