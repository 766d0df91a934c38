#pragma once

#include <cstdint>

namespace kez {

/// The next uniform random number in [0, 1). It advances the caller's seed, which is all the
/// generator's state: the same seed gives the same numbers on every machine.
constexpr float ran(int& seed) {
  const std::uint32_t state = 69069U * static_cast<std::uint32_t>(seed) + 1U;
  seed = static_cast<int>(state);
  return static_cast<float>(state >> 8U) * 0x1p-24F;
}

}  // namespace kez
