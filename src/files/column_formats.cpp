#include "files/column_formats.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "files/reader_memos.hpp"
#include "files/series_lines.hpp"
#include "platform/number_fields.hpp"

namespace kez {
namespace {

bool is_letter(char character) {
  return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

/// What the series that was divided before the line at `line_start` hands on to the one that begins
/// there.
std::optional<ReaderMemos::HandedOn> handed_on(DataFile& file, std::size_t line_start) {
  const auto& handed = memos_of(file).handed_on;
  if (!handed || handed->position != line_start) return std::nullopt;
  return handed;
}

/// Ends the series before the line at `line_start`, whose year `year` does not follow, and leaves
/// the line to begin the next series under the same title. `given` says whether the line itself
/// gives that year.
void divide_before(DataFile& file, const Series& series, std::size_t line_start, int year,
                   bool given = true) {
  file.seek(line_start);
  memos_of(file).handed_on = {.position = line_start,
                              .title = series.title,
                              .first_year = given ? std::nullopt : std::optional(year)};
  warn_of_division(file, series, year);
}

/// Whether a value of `year` goes on from the last of the series.
bool follows(const Series& series, int year) {
  return static_cast<long long>(series.first_year) + series.years() == year;
}

/// Whether a line that does not read as data stands where the year after the last of the series
/// belongs: its first or its last item is that year. Such a line is taken for a line of data that
/// went wrong, not for a title.
bool names_next_year(std::string_view line, const Series& series) {
  constexpr std::string_view kSeparators = " ,";
  const std::size_t first_begin = line.find_first_not_of(kSeparators);
  if (first_begin == std::string_view::npos) return false;
  const std::size_t first_end = std::min(line.find_first_of(kSeparators, first_begin), line.size());
  const std::size_t last_end = line.find_last_not_of(kSeparators) + 1;
  const std::size_t last_begin = line.find_last_of(kSeparators, last_end - 1) + 1;
  const auto is_next_year = [&](std::size_t begin, std::size_t end) {
    return read_integer(line.substr(begin, end - begin)) == series.last_year() + 1;
  };
  return is_next_year(first_begin, first_end) || is_next_year(last_begin, last_end);
}

/// Whether the next line of a year-value file reads as a year and a value; only then is an empty
/// line within a series passed over, and not taken as the end of the series. The file keeps its
/// position.
bool is_followed_by_data(TextFile& file) {
  const std::size_t position = file.position();
  const auto next = read_card(file);
  file.seek(position);
  return next && is_year_value_line(*next);
}

/// What a line is to a series of one of the formats without identifiers.
enum class LineRole {
  value,
  title,
  break_in_years,
  unread,  ///< within the series, an empty line or one that stands where the next year belongs
};

/// Reads a series whose lines `add` takes into it, or refuses as titles. The title that ends the
/// series stays unread, to name the next, and so does a line whose year breaks the series.
template <class Add>
std::optional<Series> read_titled(DataFile& file, Add add) {
  const auto handed = handed_on(file, file.position());
  Series series = {.title = handed ? handed->title : "", .first_year = 1};
  std::size_t line_start = file.position();
  while (const auto line = read_card(file)) {
    const LineRole role = add(*line, series);
    if (role == LineRole::unread && (!is_blank(*line) || is_followed_by_data(file))) {
      warn_unread(file, series);
      line_start = file.position();
      continue;
    }
    if (role == LineRole::break_in_years) {
      int year = 0;
      static_cast<void>(read_list(*line, year));
      divide_before(file, series, line_start, year);
      return series;
    }
    if (role == LineRole::title || role == LineRole::unread) {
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

/// Whether a line of a value-year file has a title, from column 18.
bool has_title(std::string_view line) {
  return !is_blank(columns(line, 18, 80));
}

/// Reads the lines after the first of a value-year series: the value in columns 1-10, and in
/// columns 11-16 its year, which a line need not give. A line that does not read as a value ends
/// the series, unless it stands where the next year belongs: then it is passed over, and the year
/// that it stood for is missing. A line with a year and a title begins a series of its own.
void read_values_and_years(DataFile& file, Series& series) {
  int passed_over = 0;
  for (std::size_t line_start = file.position(); const auto line = read_card(file);
       line_start = file.position()) {
    float value = 0;
    if (read(*line, "(F10.0)", value) != ReadOutcome::done) {
      if (!names_next_year(*line, series)) return;
      warn_unread(file, series);
      ++passed_over;
      continue;
    }
    int year = 0;
    const bool gives_year =
        !is_blank(columns(*line, 11, 16)) && read(*line, "(10X,I6)", year) == ReadOutcome::done;
    if (gives_year && has_title(*line)) {
      file.seek(line_start);
      return;
    }
    if (!gives_year) year = series.last_year() + 1 + passed_over;
    if (!follows(series, year)) {
      divide_before(file, series, line_start, year, gives_year);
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
      series.title = trimmed(title);
      if (const auto handed = handed_on(file, line_start)) {
        series.title = handed->title;
        series.first_year = handed->first_year.value_or(series.first_year);
      }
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
    if (read_list(line, year, value) != ReadOutcome::done) {
      const bool unread =
          !series.values.empty() && (is_blank(line) || names_next_year(line, series));
      return unread ? LineRole::unread : LineRole::title;
    }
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
