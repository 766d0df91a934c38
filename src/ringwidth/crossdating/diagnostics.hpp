#pragma once

#include <vector>

#include "files/series.hpp"
#include "ringwidth/crossdating/options.hpp"

// The sections of a series' problem listing that point at single years. Each `master` is that of
// the other series, and covers the years that are examined.

namespace kez::zen {

enum class Stretch { entire_series, segment };

/// [B] The four years that most lower the correlation of a stretch with the master, and the four
/// that most raise it: the effect of a year is the correlation less that without the year. A
/// stretch of fewer than 8 years gets only a message on the console.
void corrxn(Console& console, const Series& master, const Series& series, YearSpan years,
            Stretch stretch, Output& listing);

/// [C] The changes from one year to the next that differ from the master's by 4 standard deviations
/// or more.
void zendif(Console& console, const Series& master, const Series& series, YearSpan years,
            Output& listing);

/// For [D]: the years whose rings were measured as zero.
std::vector<int> outabs(const Series& measurements);

/// [E] The years that depart from the master beyond the outlier limits, in units of `spread`. More
/// than 100 are only counted.
void outabs(const Series& master, const Series& series, float spread, const Options& options,
            Output& listing);

}  // namespace kez::zen
