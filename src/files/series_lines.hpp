#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/data_file.hpp"
#include "files/series.hpp"

// What the readers and writers of all series formats share.

namespace kez {

/// The first 80 columns of the next line, which are all that counts in these formats.
inline std::optional<std::string_view> read_card(LineSource& file) {
  const auto line = file.read_line();
  if (!line) return std::nullopt;
  return columns(*line, 1, 80);
}

/// Shows a title line on the console under `label`, and repeats it in the report.
void show_title(const DataFile& file, std::string_view label, const Text<80>& line);

/// "Series" and its title, to begin a message with.
std::string named(const Series& series);

/// Tells the user that the file ends within this series, which is therefore not delivered.
void warn_cut_off(const DataFile& file, const Series& series);

/// Tells the user of a line within the series that does not read, which stands where the year
/// after its last belongs: what the line holds is not read.
void warn_unread(const DataFile& file, const Series& series);

/// Tells the user that the series ends before the line of `year`, which does not continue it and
/// begins the next series.
void warn_of_division(const DataFile& file, const Series& series, int year);

/// The first year of the series that lies outside `held`, or whose integer, as it is to be
/// written, does not fit a field of `width` columns with its minus sign.
std::optional<int> year_that_does_not_fit(const Series& series, YearSpan held,
                                          std::span<const int> integers, int width);

/// Stops the run because in `year` a number of the series is too wide for its field in the named
/// format. A writer calls it before it writes any of the series, and the user learns that the
/// Compact format holds the series.
[[noreturn]] void fail_to_fit(const Series& series, int year, std::string_view format_name);

}  // namespace kez
