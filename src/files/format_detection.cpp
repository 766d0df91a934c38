/*
 * Guesses the format of a data file from its opening lines and settles it with the user. `arform`
 * takes the guess of `qforma`, shows a preview through `asomar`, and stores in `QFMT` either that
 * guess or the choice made in the menu. All looks at the file go through `first_lines`, which
 * rewinds it before and after, so no step depends on where another left it.
 */
#include "files/format_detection.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/stop.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

using Line = Text<80>;

constexpr int kPreviewLines = 6;
constexpr int kLinesForCompact = 8;
constexpr int kLinesForOthers = 40;
constexpr std::string_view kFormatLetters = "CMAIS12TVX-";

constexpr Format kFormatMenu =
    "(' FORMAT'/"
    "' C: Compact'/"
    "' M: Measurements'/"
    "' I: Indices or chronology'/"
    "' A: Accurite measurements'/"
    "' T: Meteorological'/"
    "' S: Spreadsheet (casewise)'/"
    "' 1: Single column of values'/"
    "' 2: Two columns: year, value'/"
    "' V: Two columns: value, year'/"
    "' X: User'/"
    "' -: Not data')";

std::vector<Line> first_lines(TextFile& file, int most) {
  std::vector<Line> lines;
  file.rewind();
  for (std::optional<std::string_view> line; length(lines) < most && (line = file.read_line());) {
    lines.emplace_back(*line);
  }
  file.rewind();
  return lines;
}

bool is_compact_header(const Line& line) {
  const char mark = column(line, largo(line));
  return mark == '~' || mark == '@';
}

bool is_full_line_of_numbers(const Line& line) {
  return largo(line) >= 64 &&
         columns(line, 9, 80).find_first_not_of("0123456789 -+.") == std::string_view::npos;
}

bool is_blank_every(const Line& line, int step, int first, int last) {
  for (int number = first; number <= last; number += step) {
    if (column(line, number) != ' ') return false;
  }
  return true;
}

bool has_index_filler(const Line& line) {
  // Ten columns of label come first, then ten pairs of four and three columns, so the indices
  // begin at columns 11, 18 and so on to 74.
  for (int first = 11; first <= 74; first += 7) {
    if (columns(line, first, first + 3) == "9990") return true;
  }
  return false;
}

DataFormat format_of_line(const Line& line) {
  if (is_full_line_of_numbers(line)) {
    if (is_blank_every(line, 5, 5, 65)) return DataFormat::monthly;
    // Columns 13, 19 and so on to 67 open the ten six-column fields, and 73 follows the last, so a
    // width that fills all six of its columns defeats this test.
    if (is_blank_every(line, 6, 13, 73)) return DataFormat::measurement;
    if (has_index_filler(line)) return DataFormat::index;
  }
  // Without a point `find` gives `npos`, and adding 1 wraps it to 0, so only a first point in
  // column 9 passes.
  if (line.view().find('.') + 1 == 9) return DataFormat::accurite;
  if (line.view().starts_with("KOLT4 FORMAT")) fail("File is KOLT4 FORMAT");
  return DataFormat::unsettled;
}

bool is_accepted(Console& console, DataFormat detected) {
  if (detected == DataFormat::unsettled) return false;
  return detected == DataFormat::compact ||
         ask_default_yes(console,
                         formatted("('Format is ',A,'  Is this correct?  <Y>/N')", detected));
}

DataFormat ask_format(Console& console, TextFile& file) {
  while (true) {
    console.write(kFormatMenu);
    const char letter = ask_letter(console, "    FORMAT of file");
    if (letter == ' ') return DataFormat::not_data;
    if (is_one_of(letter, kFormatLetters)) return DataFormat{letter};
    complain(console, "Unknown format");
    console.write_line();
    asomar(console, file, kPreviewLines);
  }
}

}  // namespace

void arform(DataFile& file) {
  Console& console = file.console();
  const DataFormat detected = qforma(file);
  asomar(console, file, kPreviewLines);
  file.QFMT = is_accepted(console, detected) ? detected : ask_format(console, file);
}

DataFormat qforma(TextFile& file) {
  // A header within the first eight lines wins over the rules below, even when an earlier line
  // would satisfy one of them.
  if (std::ranges::any_of(first_lines(file, kLinesForCompact), is_compact_header)) {
    return DataFormat::compact;
  }
  for (const Line& line : first_lines(file, kLinesForOthers)) {
    const DataFormat format = format_of_line(line);
    if (format != DataFormat::unsettled) return format;
  }
  return DataFormat::unsettled;
}

void asomar(Console& console, TextFile& file, int lines) {
  console.write("('+First',I3,' lines')", lines);
  for (Line& line : first_lines(file, lines)) {
    for (char& character : line.characters()) {
      // A tab or a byte outside ASCII could shift the text against the ruler; one '_' for each
      // keeps the columns in line.
      if (character < ' ' || character > '~') character = '_';
    }
    console.write("(1X,A)", line);
  }
  // Nine characters and a digit make ten columns, so the digit 3 stands under column 30.
  console.write("(1X,8('....:....',I1))", std::array{1, 2, 3, 4, 5, 6, 7, 8});
}

}  // namespace kez
