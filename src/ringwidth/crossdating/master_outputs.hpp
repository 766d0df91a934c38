#pragma once

#include "files/run.hpp"
#include "ringwidth/crossdating/master.hpp"

namespace kez::zen {

/// Tells the span of the master, and how much of it rests on two or more series.
void announce_master(const Master& master, Console& console, Output& report);

/// Writes the master dating series to its own file, if the options ask for that.
void save_master(Run& run, const Series& dating_series, const Options& options);

/// Lists the absent rings of each series, and their share of all rings.
void list_absent_rings(const Collection& collection, Output& report);

}  // namespace kez::zen
