#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/series.hpp"

// How ZEN and CRN take their ring measurements from a file.

namespace kez {

/// Takes the series of a file one at a time. A field of -999 of a Measurement file comes as the
/// absent-ring code, as it would from a Compact file.
class RingSource {
 public:
  explicit RingSource(DataFile& file) : file_(file) {}

  /// The next series. Nothing at the end of the file, nor after the 8000th series: then the
  /// console and the report say that the rest is left out, and how many fields of -999 were
  /// taken as absent rings.
  std::optional<Series> next();

 private:
  DataFile& file_;
  int taken_ = 0;
  int absent_fields_ = 0;
  int series_with_absent_fields_ = 0;
};

/// Gives each field of -999 of a Measurement file the absent-ring code; returns how many there
/// were.
int code_absent_fields(const DataFile& file, Series& series);

/// Gives every absent-ring code the value with which it enters the computations, just below zero.
void replace_absent_codes(Series& series);

}  // namespace kez
