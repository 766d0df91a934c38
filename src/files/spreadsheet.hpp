#pragma once

#include "files/data_file.hpp"

// A spreadsheet is a table of numbers separated by blanks or commas: a row for each year or case
// and a column for each series, of which the first may hold the years. Lines with text are headers,
// and the first row that is too short ends the table.

namespace kez {

/// Writes the columns or the rows of a spreadsheet as Compact series, asking which and how, and
/// closes the spreadsheet. A spreadsheet without rows of numbers stops the run. From the first
/// series on, a stop keeps the new file.
void datrs(DataFile& spreadsheet, DataFile& compact);

/// Converts a spreadsheet in memory, asking only for the first year. From now on the file reads as
/// its header lines and a Compact series for each column but that of the years.
void datrs(DataFile& spreadsheet);

struct LineCount {
  int lines = 0;
  int longest = 0;  ///< the greatest `largo` of a line
};

/// Measures a whole file, and leaves it rewound.
LineCount qnlin(TextFile& file);

}  // namespace kez
