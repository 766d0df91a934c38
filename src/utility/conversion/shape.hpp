#pragma once

#include <vector>

#include "platform/console.hpp"

namespace kez::conversion {

/// Raises the values to one power after another until their skewness and excess kurtosis are
/// within 0.0004 of zero. The mean, the standard deviation and the direction of the series stay.
///
/// False when they do not settle. The values are then the nearest to it that were reached.
[[nodiscard]] bool sku(Console& console, std::vector<float>& values);

}  // namespace kez::conversion
