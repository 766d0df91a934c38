/*
 * Supplies the steps behind `DecadeReader::next`: judging whether a line belongs to a series, and
 * keeping count of data and title lines. `next` compares each parsed label with the one that
 * `note_label` stored last, so the label must be noted only after that comparison. A line that
 * fails it goes back to the file for the next reader.
 */
#include "files/decade_lines.hpp"

#include <string>

#include "files/reader_memos.hpp"
#include "platform/stop.hpp"

namespace kez {
namespace {

constexpr int kMostTitleLines = 25;

/// The first `count` letters of a line in UTF-8, as far as the line has them.
std::string_view first_letters(std::string_view line, int count) {
  // Moves on by whole letters: after a leading byte it also takes the continuation bytes
  // (10xxxxxx), so that the cut never falls within a letter.
  std::size_t end = 0;
  for (int letter = 0; letter < count && end < line.size(); ++letter) {
    ++end;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0U) == 0x80U) ++end;
  }
  return line.substr(0, end);
}

}  // namespace

bool has_letters_of_two_bytes(std::string_view line) {
  const std::string_view label = columns(line, 1, kLabelColumns);
  unsigned high_bits = 0;  // nearly every label is plain ASCII, which is soon seen
  for (const char character : label) high_bits |= static_cast<unsigned char>(character);
  if (high_bits < 0x80) return false;
  for (std::size_t at = 0; at + 1 < label.size(); ++at) {
    const auto lead = static_cast<unsigned char>(label[at]);
    const auto next = static_cast<unsigned char>(label[at + 1]);
    if (lead >= 0xC2 && lead <= 0xDF && next >= 0x80 && next <= 0xBF) return true;
  }
  return false;
}

bool is_long_card(std::string_view line) {
  return largo(columns(line, 1, 80)) >= 9;
}

std::optional<std::string_view> read_long_card(LineSource& file) {
  auto line = read_card(file);
  while (line && !is_long_card(*line)) line = read_card(file);
  return line;
}

bool continues(const DecadeLabel& line, const DecadeLabel& previous) {
  // A year such as -1000 takes five columns, the first of them column 8, so only seven letters of
  // that identifier are sure. The previous line decides: after -1000 comes -990, which leaves
  // column 8 to the identifier again, yet the two lines must still match.
  const int compared = previous.year < kEarliestShortYear ? 7 : 8;
  return line.year == next_decade(previous.year) &&
         columns(line.identifier, 1, compared) == columns(previous.identifier, 1, compared);
}

void DecadeReader::note_label(const DecadeLabel& label) {
  if (++data_lines_ == 1) {
    series.title = trimmed(label.identifier);
    series.first_year = label.year;
  }
  previous_ = label;
}

void DecadeReader::divide_before(const DecadeLabel& label, std::size_t start) {
  // Unreads the line, so that the next series begins with it.
  file_.seek(start);
  divided_ = true;
  warn_of_division(file_, series, label.year);
}

void DecadeReader::note_letters_of_two_bytes(std::string_view line, std::size_t start) {
  if (!has_letters_of_two_bytes(line)) return;
  if (!is_first_of_its_kind(memos_of(file_).first_two_byte_line, start)) return;
  file_.warn_once(
      "Identifiers in letters of two bytes (UTF-8) move every column after them, "
      "from the line that begins " +
      std::string(trimmed(first_letters(line, kLabelColumns))) + " on");
}

void DecadeReader::note_title(std::string_view line) {
  // The count runs for the whole series and is not reset by a data line, so titles between data
  // lines add to it.
  if (++title_lines_ > kMostTitleLines) fail(">> Sbr TRRW:  No data in 25 lines");
  show_title(file_, "Title of data:", line);
}

}  // namespace kez
