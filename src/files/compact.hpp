#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"

// The Compact format holds any series as integers in as few columns as they need, under a header
// that gives their number, the first year, the title, a power of ten and the format of the lines.

namespace kez {

/// The code that a Compact file holds for every absent ring.
inline constexpr float kCompactAbsentRing = -999;

/// Writes a series with up to six significant digits and the first 40 characters of its title;
/// nothing when it has no values. Stops the run on a value that is not finite or beyond 1E22.
/// Every value that the series knows for an absent-ring code is written as `kCompactAbsentRing`
/// and has no say in the digits: the other values keep theirs up to thousandths, where the fields
/// widen to seven columns for the code. Every other value is written as it is, also below -512.
void datw(const Series& series, Output& file);

/// Whether `datr` would take the line for the header of a series.
bool is_compact_header(std::string_view line);

/// Reads the next series, showing the title lines before it; nothing at the end of the file.
/// Where the data are damaged or end early, it says so and gives the values read until then.
std::optional<Series> datr(DataFile& file);

}  // namespace kez
