#pragma once

#include <span>
#include <string>

#include "files/data_file.hpp"
#include "files/series.hpp"
#include "utility/conversion/options.hpp"

namespace kez::conversion {

/// Writes a series in the format of any target but S, K and W. Stops the run when a number does
/// not fit its field; with P and X, the field is filled with asterisks instead.
void write_series(Console& console, const Series& series, Target target, const Options& options,
                  DataFile& file);

/// Whether the reader of the target's format would take a line at the top of the file for data.
bool reads_as_data(Target target, std::string_view line);

/// Writes a value and its year on each line, the title on the first, and then "=<FIN>=". The
/// console is told when the largest value leaves room for fewer `decimals`.
void datwv(Console& console, const Series& series, int decimals, Output& file);

/// The greatest power of ten, up to 1E16, that keeps the values within six columns; 0 when all of
/// them are 0 and, after a message, when there is none.
float qdeci(Console& console, std::span<const float> values);

/// The name of a series' own file: its identifier, with '_' for all but letters and digits.
std::string own_file_name(const Series& series, const Text<3>& extension);

}  // namespace kez::conversion
