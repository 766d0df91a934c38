/*
 * Clamps each multiple of the lag to the starts that leave room for a whole segment.
 */
#include "numeric/segments.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/numbers.hpp"

namespace kez {

std::vector<int> qseg(YearSpan span, int segment_years, int lag, SegmentStarts wanted) {
  if (segment_years >= span.years() || span.empty()) return {span.first};
  lag = std::max(lag, 1);
  const int latest = span.last - std::max(segment_years, 1) + 1;

  std::vector<int> starts;
  for (std::int64_t multiple = floor_to(span.first, lag); multiple <= span.last; multiple += lag) {
    // For 1903 to 2000, 50 years and lag 25, 1900 becomes 1903 and 1975 becomes 1951; `regular`
    // keeps only 1925 and 1950.
    const int start = std::clamp(static_cast<int>(multiple), span.first, latest);
    if (wanted == SegmentStarts::all || start % lag == 0) starts.push_back(start);
    if (start == latest) break;
  }
  return starts;
}

}  // namespace kez
