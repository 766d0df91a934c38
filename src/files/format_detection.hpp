#pragma once

#include "files/data_file.hpp"

// Each of these routines sees the first 80 columns of the lines, and leaves the file rewound.

namespace kez {

/// Settles the format of a file: shows its first lines, and has the user confirm the format that
/// they suggest or choose one from the menu.
void arform(DataFile& file);

/// The format that the first lines of a file suggest: Compact, monthly, Measurement, Index or
/// Accurite; otherwise unsettled. Stops the run on a file in the foreign KOLT4 format.
DataFormat qforma(TextFile& file);

/// Shows the first lines of a file over a ruler of columns.
void asomar(Console& console, TextFile& file, int lines = 8);

}  // namespace kez
