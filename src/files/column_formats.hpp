#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"

// Formats with one value on each line. Every reader gives the next series, which has at least one
// value, or nothing when the file has no more.

namespace kez {

/// Value and year: the first line has the value, the year and the title, and the others a value in
/// columns 1-10 and perhaps its year in columns 11-16. A line that has no value, such as
/// "=<FIN>=", ends the series, and a line with a year and a title begins the next. A year that does
/// not follow the one before ends the series too, and the user is told; that line begins the next
/// series, under the same title. A line without a value that stands where the next year belongs is
/// named and passed over, and the year that it stood for is missing.
std::optional<Series> datrv(DataFile& file);

/// Whether `datrv` would take the line for the first line of a series.
bool is_value_year_line(std::string_view line);

/// A single column, whose first year is 1. A line with a letter or without a number ends the series
/// before it; the last such line before a series is its title.
std::optional<Series> datv1(DataFile& file);

/// Year and value. Other lines end and name series as in `datv1`. A year that does not follow the
/// one before ends the series too, and the user is told; that line begins the next series, under
/// the same title. A line that does not read but stands where the next year belongs, or an empty
/// line before more years, is named and passed over.
std::optional<Series> datv2(DataFile& file);

/// Whether `datv2` would take the line for a year and its value.
bool is_year_value_line(std::string_view line);

}  // namespace kez
