#pragma once

#include "climate/aridity/climate.hpp"

// The drought index of Bhalme and Mooley. A departure is a month's precipitation less its mean, in
// hundredths of its standard deviation, and a month's deficit is the sum of its negative departures
// over all years. Through a range of months, the index is -4 times the running sum of a year's
// departures, divided by the straight line fitted to the running sum of the deficits.

namespace kez::ari {

/// Shows the precipitation of each month, asks for a range of months and prints its indices.
void report_drought(const Climate& climate, Console& console, Output& report);

}  // namespace kez::ari
