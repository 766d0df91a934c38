#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"

// The Index format holds chronologies, a decade to a line: each index in thousandths, with the
// number of samples behind it. The filler 9990 stands before the first year and after the last.

namespace kez {

/// The years that Index lines hold; the filler after the last needs a year too.
inline constexpr YearSpan kIndexYears = {-999, 9998};

/// Writes a series as Index lines; nothing when it has no values. Without counts, or when the first
/// is not positive, every count is 1. Indices that would reach the filler are scaled down by a
/// power of ten, and counts above 999 are written as 999; the console is told of either. Stops the
/// run, before it writes any of the series, when a number does not fit its field.
void trrw(const Series& series, Console& console, Output& file);

/// Whether the reader would take the line for a line of indices.
bool is_index_line(std::string_view line);

/// Makes `trrw` read Index lines.
struct ReadIndices {};

/// Reads the next series with its counts; nothing when the file ends before its last filler.
std::optional<Series> trrw(DataFile& file, ReadIndices mode);

}  // namespace kez
