#include "files/column_formats.hpp"

#include <algorithm>

#include "files/series_lines.hpp"

namespace kez {
namespace {

bool is_letter(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

/// Reads a series whose lines `add` takes into it, or refuses as titles. The title that ends the
/// series stays unread, to name the next.
template <class Add>
std::optional<Series> read_titled(TextFile& file, Add add) {
  Series series = {.first_year = 1};
  std::size_t line_start = file.position();
  while (const auto line = read_card(file)) {
    if (!add(*line, series)) {
      if (!series.values.empty()) break;
      series.title = trimmed(*line);
    }
    line_start = file.position();
  }
  file.seek(line_start);
  if (series.values.empty()) return std::nullopt;
  return series;
}

constexpr Format kFirstValueYear = "(F10.0,I6,1X,A)";

}  // namespace

bool is_value_year_line(std::string_view line) {
  float value = 0;
  int year = 0;
  Text<40> title;
  return read(columns(line, 1, 80), kFirstValueYear, value, year, title) == ReadOutcome::done;
}

std::optional<Series> datrv(DataFile& file) {
  while (const auto line = read_card(file)) {
    Series series;
    float value = 0;
    Text<40> title;
    if (read(*line, kFirstValueYear, value, series.first_year, title) == ReadOutcome::done) {
      series.title = trimmed(title);
      do {
        series.values.push_back(value);
      } while (read(file, "(F10.0)", value) == ReadOutcome::done);
      return series;
    }
    show_title(file, "Title:", *line);
  }
  return std::nullopt;
}

std::optional<Series> datv1(DataFile& file) {
  return read_titled(file, [](std::string_view line, Series& series) {
    float value = 0;
    if (std::ranges::any_of(line, is_letter) || read_list(line, value) != ReadOutcome::done) {
      return false;
    }
    series.values.push_back(value);
    return true;
  });
}

std::optional<Series> datv2(DataFile& file) {
  int previous_year = 0;
  return read_titled(file, [&](std::string_view line, Series& series) {
    int year = 0;
    float value = 0;
    if (read_list(line, year, value) != ReadOutcome::done) return false;
    if (series.values.empty()) {
      series.first_year = year;
    } else if (year - 1 != previous_year) {
      file.console().write("(' >> Years go',2I6)", previous_year, year);
    }
    previous_year = year;
    series.values.push_back(value);
    return true;
  });
}

bool is_year_value_line(std::string_view line) {
  int year = 0;
  float value = 0;
  return read_list(columns(line, 1, 80), year, value) == ReadOutcome::done;
}

}  // namespace kez
