#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"
#include "numeric/absent_ring.hpp"
#include "platform/numbers.hpp"

// The Measurement format holds ring widths, ten to a line, as hundredths of a millimetre ended by
// 999 or as thousandths ended by -9999. In a `Series` they are millimetres.

namespace kez {

enum class Precision { hundredths, thousandths };

/// The units of a Measurement field in a millimetre: 100 or 1000.
constexpr int units_in_millimetre(Precision precision) {
  return precision == Precision::hundredths ? 100 : 1000;
}

/// The years that Measurement lines hold; the end marker takes the year after the last.
inline constexpr YearSpan kMeasurementYears = {-9999, 9998};

/// Writes a series as Measurement lines; nothing when it has no values. So that it reads back, a
/// value that would be an end marker is moved one unit away from zero, and a '-' that would be
/// taken for the sign of the year becomes '_'. Stops the run, before it writes any of the series,
/// when a number does not fit its field.
void trrw(const Series& series, Precision precision, Output& file);

/// Whether the reader would take the line for a line of measurements.
bool is_measurement_line(std::string_view line);

/// Makes `trrw` read Measurement lines.
struct ReadMeasurements {};

/// Reads the next series in either precision; nothing when the file ends before its end marker.
/// A 999 is a measurement when the series runs on from it, without a break, to a -9999.
std::optional<Series> trrw(DataFile& file, ReadMeasurements mode);

/// The field of the file from which a width of `series` was read.
inline int field_of(const Series& series, float value) {
  return nint(value * static_cast<float>(series.units_per_millimetre));
}

/// Whether a width of `series` was read from a field below -512, in either precision: such a field
/// is the code of an absent ring, most often -999. The reader keeps it as it is, as -9.99 or
/// -0.999 mm for -999. The end marker -9999 is no width. False for every series that was not read
/// from Measurement fields, whose unit is 0.
inline bool is_absent_ring_field(const Series& series, float value) {
  return value < 0 && series.units_per_millimetre > 0 &&
         is_below_fehl(static_cast<float>(field_of(series, value)));
}

}  // namespace kez
