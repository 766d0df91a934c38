#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"

// How ZEN and CRN take their ring measurements from a file.

namespace kez {

/// The next series of a file from which `taken` have been taken. Nothing at the end of the file,
/// nor after the 8000th series: then the console and the report say that the rest is left out.
std::optional<Series> next_series(DataFile& file, int taken);

/// Gives every absent-ring code the value with which it enters the computations, just below zero.
void replace_absent_codes(Series& series);

}  // namespace kez
