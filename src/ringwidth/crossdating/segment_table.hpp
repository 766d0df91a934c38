#pragma once

#include <span>

#include "ringwidth/crossdating/series_check.hpp"

namespace kez::zen {

/// The flag of a segment in the table: 'B' when it correlates best at another position, 'A' when it
/// correlates best as dated but under the critical level, otherwise blank.
char flag_of(const Segment& segment, float critical);

/// Tabulates the dated correlation of every segment, with its flag. The columns are the multiples
/// of the lag over the `replicated` years of the master, in blocks of twenty.
void sgtbl(std::span<const Verdict> verdicts, YearSpan replicated, const Options& options,
           Pages& pages, Output& report);

}  // namespace kez::zen
