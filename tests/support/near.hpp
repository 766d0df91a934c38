#pragma once

#include <gmock/gmock.h>

#include <vector>

namespace kez::test {

/// Matches as many values as are expected, each within the tolerance.
inline auto Near(const std::vector<float>& expected, float tolerance = 1e-3F) {
  return testing::Pointwise(testing::FloatNear(tolerance), expected);
}

}  // namespace kez::test
