#pragma once

#include <string_view>

#include "files/data_file.hpp"
#include "files/series.hpp"

// How EDT and MIS write the series that they have repaired.

namespace kez {

/// Asks for the format of the new file: Measurement for the answer M, otherwise Compact.
DataFormat ask_measurement_format(Console& console, std::string_view prompt);

/// The years that a new file of that format holds.
YearSpan years_held(DataFormat format);

/// Writes a series under its identifier, as Measurement lines in hundredths or else as Compact.
void write_measurements(Series series, DataFormat format, Output& file);

}  // namespace kez
