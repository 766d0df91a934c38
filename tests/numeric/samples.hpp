#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "platform/random.hpp"
#include "support/near.hpp"

namespace kez::test {

using Values = std::vector<float>;

/// The values of a function at the positions 1 to `count`.
template <class Function>
Values tabulated(int count, Function function) {
  Values values;
  for (int t = 1; t <= count; ++t) values.push_back(static_cast<float>(function(t)));
  return values;
}

/// Uniform noise from -0.5 to 0.5.
inline Values noise(int count, int seed = 1) {
  return tabulated(count, [&](int) { return ran(seed) - 0.5F; });
}

}  // namespace kez::test
