#pragma once

#include <optional>

#include "files/data_file.hpp"
#include "files/kept_reading.hpp"
#include "files/series.hpp"

// How ZEN and CRN take their ring measurements from a file.

namespace kez {

/// How many fields of -999 of Measurement files were taken as absent rings, and in how many series.
class AbsentFields {
 public:
  /// Counts those of one series.
  void add(int fields);

  /// Says how many there were, once in the run; nothing when there was none.
  void say(const DataFile& file) const;

 private:
  int fields_ = 0;
  int series_ = 0;
};

/// Takes the series of a file one at a time. A field of -999 of a Measurement file comes as the
/// absent-ring code, as it would from a Compact file, and is counted in `absent`.
class RingSource {
 public:
  RingSource(DataFile& file, AbsentFields& absent) : file_(file), absent_(absent) {}

  /// Takes the series of the second pass of a reading.
  RingSource(KeptReading& reading, AbsentFields& absent)
      : file_(reading.file()), reading_(&reading), absent_(absent) {}

  /// The next series. Nothing at the end of the file, nor after the 8000th series: then the
  /// console and the report say that the rest is left out.
  std::optional<Series> next();

 private:
  DataFile& file_;
  KeptReading* reading_ = nullptr;
  AbsentFields& absent_;
  int taken_ = 0;
};

/// Gives each field of -999 of a Measurement file the absent-ring code; returns how many there
/// were.
int code_absent_fields(const DataFile& file, Series& series);

/// Gives every absent-ring code the value with which it enters the computations, just below zero.
void replace_absent_codes(Series& series);

}  // namespace kez
