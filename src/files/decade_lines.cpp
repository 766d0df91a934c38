#include "files/decade_lines.hpp"

#include <string>

#include "platform/stop.hpp"

namespace kez {
namespace {

constexpr int kMostTitleLines = 25;

}  // namespace

bool is_long_card(std::string_view line) {
  return largo(columns(line, 1, 80)) >= 9;
}

std::optional<std::string_view> read_long_card(LineSource& file) {
  auto line = read_card(file);
  while (line && !is_long_card(*line)) line = read_card(file);
  return line;
}

bool continues(const DecadeLabel& line, const DecadeLabel& previous) {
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
  file_.seek(start);
  divided_ = true;
  warn_of_division(file_, series, label.year);
}

void DecadeReader::note_title(std::string_view line) {
  if (++title_lines_ > kMostTitleLines) fail(">> Sbr TRRW:  No data in 25 lines");
  show_title(file_, "Title of data:", line);
}

}  // namespace kez
