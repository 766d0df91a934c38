#pragma once

#include "platform/output.hpp"
#include "ringwidth/chronology/detrending.hpp"

namespace kez::crn {

/// Plots one step of detrending as means over `period` years, a line to each: the measurements (a
/// digit) and the curve (X) on one scale, the indices on another. The digit is that of the decade.
/// Periods begin at multiples of their length; one with too few years is left out.
void linplt(const Step& step, int first_year, int period, Output& listing);

}  // namespace kez::crn
