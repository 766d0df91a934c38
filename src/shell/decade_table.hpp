#pragma once

#include <span>
#include <string_view>

#include "platform/output.hpp"

namespace kez {

/// Prints a series ten years to a line, as integers: the values times ten to `exponent` (0 to 4;
/// any other counts as 2). The sample counts, one for each value, stand beside them unless they
/// are empty or the first is below 1.
void cronh(std::string_view title, int first_year, std::span<const float> values,
           std::span<const int> counts, int exponent, Output& report);

}  // namespace kez
