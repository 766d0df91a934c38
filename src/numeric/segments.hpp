#pragma once

#include <vector>

#include "platform/years.hpp"

namespace kez {

enum class SegmentStarts {
  all,      ///< the first segment starts with the span, and the last ends with it
  regular,  ///< only those that start at a multiple of the lag
};

/// The first years of overlapping segments within `span`, which start at the multiples of `lag`.
/// A span no longer than a segment has the one start of its first year. A lag below 1 counts as 1.
std::vector<int> qseg(YearSpan span, int segment_years, int lag,
                      SegmentStarts wanted = SegmentStarts::all);

}  // namespace kez
