#pragma once

#include "platform/console.hpp"

namespace kez::met {

inline constexpr int kMostStations = 24;

/// What becomes of a month for which no station has a value.
enum class NoData : char { estimate = 'E', missing = 'M' };

/// The regional files to save; or, instead of any estimation, a conversion of one into the other.
enum class RegionalFiles : char {
  departures = 'D',
  averages = 'A',
  both = 'B',
  none = 'N',
  convert = 'C',
};

struct Options {
  NoData QND = NoData::estimate;                  ///< a month that no station has
  bool QNN = true;                                ///< whether estimates may be negative
  RegionalFiles QCV = RegionalFiles::departures;  ///< what the run writes
};

/// Explains the program and shows the menu until the user leaves it.
Options ask_options(Console& console);

}  // namespace kez::met
