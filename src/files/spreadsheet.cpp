/*
 * Turns a table of numbers into Compact series. Both forms of datrs first load the table through
 * read_table, which passes the kept header lines on to the new file, and then write the series, so
 * the headers come before the series there. The interactive form asks for the arrangement and
 * writes to a file of its own; the silent form builds a text in memory that takes the place of the
 * spreadsheet. The overloads of deliver let write_columns serve both.
 */
#include "files/spreadsheet.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "files/compact.hpp"
#include "files/format_detection.hpp"
#include "files/row_format.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

enum class Mode { silent, interactive };
enum class Arrangement { by_column, by_row, continuous };

struct Table {
  int columns = 1;
  int header_lines = 0;
  std::vector<float> values;  ///< row after row

  // The number of columns is at least 1, as count_columns starts from 1, so the division holds
  // even for an empty table.
  int rows() const { return length(values) / columns; }

  /// The values of a column, counted from 1.
  std::vector<float> column(int number) const {
    std::vector<float> result(rows());
    // With 3 columns, column 2 of the second row is at 1 * 3 + 2 - 1 = 4.
    for (int row = 0; row < rows(); ++row) result[row] = values[row * columns + number - 1];
    return result;
  }

  /// The first year, when the first column holds consecutive years.
  std::optional<int> first_year() const {
    // Needs at least one row; write_columns returns before this call when there is none. A single
    // row has nothing to contradict it, so its first number is taken as a year.
    const int first = nint(values.front());
    for (int row = 1; row < rows(); ++row) {
      if (nint(values[row * columns]) != first + row) return std::nullopt;
    }
    return first;
  }
};

/// The most numbers that a line begins with, up to the first line without text at which there have
/// been two.
int count_columns(TextFile& file) {
  int most = 1;
  while (const auto line = file.read_line()) {
    SingleLine source(*line);
    ListReader reader(source);
    int count = 0;
    for (float number = 0; reader.get(number);) ++count;
    most = std::max(most, count);
    if (most >= 2 && reader.finish() == ReadOutcome::end) break;
  }
  file.rewind();
  return most;
}

bool keeps_header(Console& console, std::string_view line, Mode mode) {
  if (mode == Mode::silent) return true;
  console.write("(1X,A)", to_largo(columns(line, 1, 80)));
  return ask_default_no(console, "Include this line in new file?  Y/<N>");
}

/// Counts the full rows in what is left of the file.
int rows_left(TextFile& file, std::span<float> row) {
  int rows = 0;
  while (const auto line = file.read_line()) {
    if (read_list(*line, row) == ReadOutcome::done) ++rows;
  }
  return rows;
}

/// Reads and describes the table, passing on the header lines that are kept.
Table read_table(DataFile& file, Mode mode, Output& compact) {
  Console& console = file.console();
  // qnlin and count_columns both run through the file and rewind it, so they must come before the
  // loop that reads the rows.
  const int lines = qnlin(file).lines;
  Table table = {.columns = count_columns(file)};
  std::vector<float> row(table.columns);
  RowCheck check;
  for (int number = 1; const auto line = file.read_line(); ++number) {
    const std::span<const std::string_view> one_line(&*line, 1);
    // A line that fills the row is data, one that runs out of numbers ends the table, and any
    // other outcome makes it a header, even between rows.
    const ReadOutcome outcome = read_list(*line, row);
    if (outcome == ReadOutcome::done) {
      table.values.insert(table.values.end(), row.begin(), row.end());
      check.note_row(one_line, number, table.columns);
      continue;
    }
    check.note_passed_over(one_line, number);
    if (outcome == ReadOutcome::end) break;
    ++table.header_lines;
    if (keeps_header(console, *line, mode)) compact.write_line(to_largo(*line));
  }
  // Counts on from the line after the one that ended the table, so blank lines at the end of the
  // file raise no warning.
  const int unread = rows_left(file, row);
  asomar(console, file);
  console.write("(I6,' Rows',I4,' Columns',I8,' Data',I4,' Header lines',I5,' Data lines')",
                table.rows(), table.columns, length(table.values), table.header_lines, lines);
  check.say(file);
  if (unread > 0) {
    file.warn("A short or empty line ends the table; rows after it left out: " +
              std::to_string(unread));
  }
  return table;
}

Arrangement ask_arrangement(Console& console) {
  if (ask_letter(console, "Save data by COLUMN or by ROW  <C>/R") != 'R') {
    return Arrangement::by_column;
  }
  return ask_default_yes(console, "Single continuous series  <Y>/N") ? Arrangement::continuous
                                                                     : Arrangement::by_row;
}

int ask_first_year(Console& console, std::optional<int> detected) {
  const std::string prompt =
      detected ? formatted("('First year of data  <',I7,'>')", *detected) : "First year of data";
  while (true) {
    const int answer = geti(console, prompt);
    // 0 accepts the detected year, or stands for year 0 when none was detected; either way the
    // year is tested before it is returned.
    const int year = answer == 0 ? detected.value_or(0) : answer;
    if (is_possible_year(year)) return year;
    complain(console, "That is not a possible year");
  }
}

int ask_column(Console& console, std::string_view prompt, int usual, const Table& table) {
  const int answer = geti(console, prompt);
  // An answer below 1 means the usual column, and one beyond the table its last: 9 in a table of 5
  // gives 5.
  return std::min(answer < 1 ? usual : answer, table.columns);
}

void offer_to_trim_zeros(Console& console, Series& series) {
  std::vector<float>& values = series.values;
  if (!ask_default_no(console, "|Include zeroes at START of series?  Y/<N>")) {
    const auto first = std::ranges::find_if(values, [](float value) { return value != 0; });
    // The first year moves with the zeros dropped: 0, 0, 7 from 1900 becomes 7 from 1902. Trimming
    // the end leaves the first year alone.
    series.first_year += static_cast<int>(first - values.begin());
    values.erase(values.begin(), first);
  }
  if (!ask_default_no(console, "|Include zeroes at END of series?  Y/<N>")) {
    while (!values.empty() && values.back() == 0) values.pop_back();
  }
}

/// Writes a series to the new file of a conversion, which keeps it at a stop from then on.
void deliver(const Series& series, DataFile& compact) {
  datw(series, compact);
  compact.at_stop = AtStop::kept;
}

/// Writes a series to the file that is read in place of the spreadsheet.
void deliver(const Series& series, TextFile& compact) {
  datw(series, compact);
}

template <class Compact>
void write_columns(Console& console, const Table& table, Mode mode, Compact& compact) {
  if (table.values.empty()) return;
  const std::optional<int> detected_year = table.first_year();
  const int first_year = ask_first_year(console, detected_year);
  // Skips the column of years unless it is the only one: a single column of consecutive numbers is
  // itself saved.
  int first = std::min(detected_year ? 2 : 1, table.columns);
  int last = table.columns;
  if (mode == Mode::interactive) {
    first = ask_column(console,
                       detected_year ? "First column to save  <2, column after date>"
                                     : "First column to save  <1>",
                       first, table);
    last = ask_column(console, "Last  column to save  <End>", last, table);
  }
  // When saving starts right after the years, the titles count from the first data column, so
  // column 2 is called 1_Col.
  const int uncounted = detected_year && first == 2 ? 1 : 0;
  for (int number = first; number <= last; ++number) {
    Series series = {formatted("(I4,'_Col')", number - uncounted), first_year,
                     table.column(number)};
    if (mode == Mode::interactive) offer_to_trim_zeros(console, series);
    deliver(series, compact);
  }
}

void write_rows(const Table& table, DataFile& compact) {
  // Every row becomes a series from year 1 and keeps its first column, even when that holds years.
  for (int row = 0; row < table.rows(); ++row) {
    const auto first = table.values.begin() + row * table.columns;
    deliver({formatted("('Row',I5)", row + 1), 1, {first, first + table.columns}}, compact);
  }
}

}  // namespace

void datrs(DataFile& spreadsheet, DataFile& compact) {
  Console& console = spreadsheet.console();
  const Arrangement arrangement = ask_arrangement(console);
  const Table table = read_table(spreadsheet, Mode::interactive, compact);
  if (table.values.empty()) fail(">> The spreadsheet has no rows of numbers");
  spreadsheet.close();
  switch (arrangement) {
    case Arrangement::by_column:
      write_columns(console, table, Mode::interactive, compact);
      break;
    case Arrangement::by_row:
      write_rows(table, compact);
      break;
    case Arrangement::continuous:
      // Joins the rows end to end: 12 rows of 10 columns make one series of 120 values, titled
      // 120=N.
      deliver({formatted("(I6,'=N')", length(table.values)), 1, table.values}, compact);
      break;
  }
}

void datrs(DataFile& spreadsheet) {
  TextFile compact;
  const Table table = read_table(spreadsheet, Mode::silent, compact);
  if (table.values.empty()) spreadsheet.warn("The spreadsheet has no rows of numbers");
  // Without rows this returns before asking anything, and the file then reads as its header lines
  // alone.
  write_columns(spreadsheet.console(), table, Mode::silent, compact);
  spreadsheet.read_instead(std::move(compact));
  spreadsheet.converted = true;
}

LineCount qnlin(TextFile& file) {
  LineCount count;
  file.rewind();
  while (const auto line = file.read_line()) {
    ++count.lines;
    count.longest = std::max(count.longest, largo(*line));
  }
  file.rewind();
  return count;
}

}  // namespace kez
