#pragma once

#include "files/run.hpp"

// A monthly table taken apart into a series for each month, and such series put together again.

namespace kez::conversion {

/// The slot of every file that FMT writes.
inline constexpr int kOutputSlot = 2;

/// Asks which months of the table in `input` are wanted, and writes them as Compact series into one
/// new file or a file for each. Stops the run when there is no table.
void tramet(Run& run, DataFile& input);

/// Takes the first twelve series as January, February and so on, and writes the years that they
/// share as a monthly table in hundredths. A missing value is written as -9999.
void join_months(Console& console, DataFile& input, Output& file);

}  // namespace kez::conversion
