#include "files/column_formats.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "files/series_lines.hpp"

namespace kez {
namespace {

bool is_letter(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

/// The title handed on by a series that was divided before the line at `line_start`.
std::optional<std::string> handed_title(const DataFile& file, std::size_t line_start) {
  const auto& handed = file.handed_title;
  if (!handed || handed->position != line_start) return std::nullopt;
  return handed->title;
}

/// Ends the series before the line at `line_start`, whose year does not follow, and leaves the
/// line to begin the next series under the same title.
void divide_before(DataFile& file, const Series& series, std::size_t line_start, int year) {
  file.seek(line_start);
  file.handed_title = {.position = line_start, .title = series.title};
  warn_of_division(file, series, year);
}

/// Whether a value of `year` goes on from the last of the series.
bool follows(const Series& series, int year) {
  return static_cast<long long>(series.first_year) + series.years() == year;
}

/// What a line is to a series of one of the formats without identifiers.
enum class LineRole { value, title, break_in_years };

/// Reads a series whose lines `add` takes into it, or refuses as titles. The title that ends the
/// series stays unread, to name the next, and so does a line whose year breaks the series.
template <class Add>
std::optional<Series> read_titled(DataFile& file, Add add) {
  Series series = {.title = handed_title(file, file.position()).value_or(""), .first_year = 1};
  std::size_t line_start = file.position();
  while (const auto line = read_card(file)) {
    const LineRole role = add(*line, series);
    if (role == LineRole::break_in_years) {
      int year = 0;
      static_cast<void>(read_list(*line, year));
      divide_before(file, series, line_start, year);
      return series;
    }
    if (role == LineRole::title) {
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

/// Reads the lines after the first of a value-year series: the value in columns 1-10, and in
/// columns 11-16 its year, which a line need not give. A line that does not read as a value ends
/// the series.
void read_values_and_years(DataFile& file, Series& series) {
  for (std::size_t line_start = file.position(); const auto line = read_card(file);
       line_start = file.position()) {
    float value = 0;
    int year = 0;
    if (read(*line, "(F10.0)", value) != ReadOutcome::done) return;
    const bool gives_year =
        !is_blank(columns(*line, 11, 16)) && read(*line, "(10X,I6)", year) == ReadOutcome::done;
    if (gives_year && !follows(series, year)) {
      divide_before(file, series, line_start, year);
      return;
    }
    series.values.push_back(value);
  }
}

}  // namespace

bool is_value_year_line(std::string_view line) {
  float value = 0;
  int year = 0;
  Text<40> title;
  return read(columns(line, 1, 80), kFirstValueYear, value, year, title) == ReadOutcome::done;
}

std::optional<Series> datrv(DataFile& file) {
  for (std::size_t line_start = file.position(); const auto line = read_card(file);
       line_start = file.position()) {
    Series series;
    float value = 0;
    Text<40> title;
    if (read(*line, kFirstValueYear, value, series.first_year, title) == ReadOutcome::done) {
      series.title = handed_title(file, line_start).value_or(std::string(trimmed(title)));
      series.values.push_back(value);
      read_values_and_years(file, series);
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
      return LineRole::title;
    }
    series.values.push_back(value);
    return LineRole::value;
  });
}

std::optional<Series> datv2(DataFile& file) {
  return read_titled(file, [](std::string_view line, Series& series) {
    int year = 0;
    float value = 0;
    if (read_list(line, year, value) != ReadOutcome::done) return LineRole::title;
    if (series.values.empty()) {
      series.first_year = year;
    } else if (!follows(series, year)) {
      return LineRole::break_in_years;
    }
    series.values.push_back(value);
    return LineRole::value;
  });
}

bool is_year_value_line(std::string_view line) {
  int year = 0;
  float value = 0;
  return read_list(columns(line, 1, 80), year, value) == ReadOutcome::done;
}

}  // namespace kez
