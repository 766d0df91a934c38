#pragma once

#include <span>
#include <string_view>

#include "files/series.hpp"
#include "shell/report.hpp"

namespace kez {

struct VerticalListing {
  std::string_view title;
  int decimals = 3;             ///< 0 to 5; any other number counts as 3
  std::span<const int> absent;  ///< absent rings in each year; may be empty
  Output* warnings = nullptr;   ///< where to name the years of doubtful absent rings
};

/// Lists a chronology 300 years to a page, in six columns: year, value, number of series and absent
/// rings. The last two need the chronology's counts. A year with absent rings whose value is not
/// low is marked "<<" and gets a warning.
void cronv(const Series& chronology, const VerticalListing& listing, Pages& pages, Output& report);

/// Whether a standardised master value is too high for a year in which rings are absent.
constexpr bool is_not_narrow(float master_value) {
  return master_value > -0.4F;
}

}  // namespace kez
