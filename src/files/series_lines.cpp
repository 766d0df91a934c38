#include "files/series_lines.hpp"

#include "platform/stop.hpp"

namespace kez {

void show_title(const DataFile& file, std::string_view label, const Text<80>& line) {
  file.console().write("(1X,A/1X,A)", label, line);
  file.echo_title(line);
}

std::string named(const Series& series) {
  const std::string_view title = trimmed(series.title);
  if (title.empty()) return "Series without a title";
  return "Series " + std::string(title.substr(title.find_first_not_of(' ')));
}

void warn_cut_off(const DataFile& file, const Series& series) {
  file.warn(named(series) + " is cut off by the end of the file and is left out");
}

void fail_to_fit(const Series& series, std::string_view format_name) {
  fail(">> " + named(series) + " has a value or a year that does not fit the " +
       std::string(format_name) + " format");
}

}  // namespace kez
