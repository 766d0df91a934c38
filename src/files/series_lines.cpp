/*
 * Words the messages about series that readers and writers share, so that each names the series in
 * the same way, and finds the first year whose number is too wide for its field. Warnings go
 * through the file; of the messages here, only the one about a number that does not fit ends the
 * run.
 */
#include "files/series_lines.hpp"

#include "platform/stop.hpp"

namespace kez {

void show_title(const DataFile& file, std::string_view label, const Text<80>& line) {
  file.show_on_console("(1X,A/1X,A)", label, line);
  file.echo_title(line);
}

std::string named(const Series& series) {
  const std::string_view title = trimmed(series.title);
  if (title.empty()) return "Series without a title";
  // An empty title has returned by now, so there is a character to start from; without one,
  // `substr` would throw.
  return "Series " + std::string(title.substr(title.find_first_not_of(' ')));
}

void warn_cut_off(const DataFile& file, const Series& series) {
  file.warn(named(series) + " is cut off by the end of the file and is left out");
}

void warn_unread(const DataFile& file, const Series& series) {
  file.warn_once(named(series) + " has a line after " + std::to_string(series.last_year()) +
                 " that does not read; its values are not read");
}

void warn_of_division(const DataFile& file, const Series& series, int year) {
  file.warn_once(named(series) + " is divided before the line of " + std::to_string(year) +
                 ", which does not continue it");
}

std::optional<int> year_that_does_not_fit(const Series& series, YearSpan held,
                                          std::span<const int> integers, int width) {
  long long limit = 1;
  for (int digit = 0; digit < width; ++digit) limit *= 10;
  for (int at = 0; at < length(integers); ++at) {
    const long long integer = integers[at];
    // The minus sign takes a column: a width of 5 gives a limit of 100000 and holds -9999 to
    // 99999. `long long` keeps the negation of the smallest int from overflowing.
    if (!held.contains(series.first_year + at) || integer >= limit || -integer >= limit / 10) {
      return series.first_year + at;
    }
  }
  return std::nullopt;
}

void fail_to_fit(const Series& series, int year, std::string_view format_name) {
  std::string text = ">> " + named(series) + " is not written: in year " + std::to_string(year) +
                     " a number does not fit the " + std::string(format_name) + " format";
  // Compact holds every series that a reader delivers, so the other formats send the user there.
  const bool is_another_format = format_name != "Compact";
  if (is_another_format) text += "; the Compact format holds the series";
  fail(text);
}

}  // namespace kez
