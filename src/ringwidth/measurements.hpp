#pragma once

#include <optional>
#include <string>

#include "files/coded_values.hpp"
#include "files/data_file.hpp"
#include "files/kept_reading.hpp"
#include "files/series.hpp"

// How ZEN and CRN take their ring measurements from a file.

namespace kez {

/// Widths below 0 that are no absent-ring code, and so enter the figures as widths.
class NegativeWidths {
 public:
  /// Counts those of one series.
  void note(const Series& series);

  /// Says how many there were and which series held the first, once in the run; nothing when
  /// there was none.
  void say(const DataFile& file) const;

 private:
  int rings_ = 0;
  int series_ = 0;
  std::string first_;
};

/// What ZEN and CRN tell of the rings of their files that are not plain widths.
struct RingDoubts {
  AbsentRingCodes absent;
  NegativeWidths negative;

  void say(const DataFile& file) const;
};

/// Takes the series of a file one at a time. A field below -512 of a Measurement file comes as
/// the absent-ring code, as it would from a Compact file; it and a negative width are counted in
/// `doubts`.
class RingSource {
 public:
  RingSource(DataFile& file, RingDoubts& doubts) : file_(file), doubts_(doubts) {}

  /// Takes the series of the second pass of a reading.
  RingSource(KeptReading& reading, RingDoubts& doubts)
      : file_(reading.file()), reading_(&reading), doubts_(doubts) {}

  /// The next series. Nothing at the end of the file, nor after the 8000th series: then the
  /// console and the report say that the rest is left out.
  std::optional<Series> next();

 private:
  DataFile& file_;
  KeptReading* reading_ = nullptr;
  RingDoubts& doubts_;
  int taken_ = 0;
};

/// Gives every absent-ring code the value with which it enters the computations, just below zero.
void replace_absent_codes(Series& series);

}  // namespace kez
