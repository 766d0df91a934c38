#pragma once

#include <numeric>
#include <vector>

#include "platform/years.hpp"

namespace kez {

/// The years of a span one by one, to head the columns of a table.
inline std::vector<int> each_year(YearSpan span) {
  std::vector<int> years(span.years());
  std::iota(years.begin(), years.end(), span.first);
  return years;
}

}  // namespace kez
