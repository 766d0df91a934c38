#pragma once

#include "climate/estimation/network.hpp"
#include "files/run.hpp"

// Both regional files are monthly files. That of departures holds thousandths of a standard
// deviation, under two lines with the regional normals; that of averages holds tenths of the unit.

namespace kez::met {

/// Asks for a title and writes the files that `QCV` names, if any.
void save_regional_files(Run& run, const Region& region, RegionalFiles QCV);

/// Asks for a file of departures, and makes a file of averages from it.
void convert_departures(Run& run);

}  // namespace kez::met
