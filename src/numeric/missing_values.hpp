#pragma once

// The codes by which data files mark what was not measured, side by side, since several of them
// can look like values of another kind. The readers pass every code on as it is; each program
// decides what it takes as missing.

namespace kez {

/// A ring value below this is the code of an absent ring: -999 most often. A Measurement file
/// has a field below it, which its reader keeps as a width, -9.99 or -0.999 mm for -999
/// (`is_absent_field`); ZEN, CRN and FMT give that the value of the field.
inline constexpr float FEHL = -512.0F;

/// Stands for a month without a measurement: the monthly reader gives it for a blank field, for a
/// skipped year and for a field of -9999.
inline constexpr float YMIS = -999.9F;

/// Also true for the code as a Compact file gives it back, where its last bit may differ.
constexpr bool is_missing(float value) {
  return value > YMIS - 0.001F && value < YMIS + 0.001F;
}

/// A missing month as a monthly file has it, whatever the unit of the other values.
inline constexpr int kMissingInFile = -9999;

/// What a monthly field of -999 gives, read in tenths. MET asks its users to mark a gap in a
/// station record by a blank field or by -999 or less; in a file of departures, which holds
/// thousandths of a standard deviation, it is a real value.
inline constexpr float kTypedGap = -99.9F;

/// Whether a station record (temperature, precipitation, flow) has a measurement here. Every value
/// of -99.8 or less is missing there, `YMIS` and `kTypedGap` among them.
constexpr bool is_measured_at_station(float value) {
  return value > -99.8F;
}

}  // namespace kez
