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

void DecadeReader::note_label(const DecadeLabel& label) {
  if (++data_lines_ == 1) {
    series.title = trimmed(label.identifier);
    series.first_year = label.year;
  } else if (label.year != expected_year_) {
    file_.warn(named(series) + " has a line of year " + std::to_string(label.year) + " where " +
               std::to_string(expected_year_) + " is expected");
  }
  expected_year_ = next_decade(label.year);
}

void DecadeReader::note_title(std::string_view line) {
  if (++title_lines_ > kMostTitleLines) fail(">> Sbr TRRW:  No data in 25 lines");
  show_title(file_, "Title of data:", line);
}

}  // namespace kez
