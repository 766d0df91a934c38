#pragma once

namespace kez {

/// A ring value below this is the code of an absent ring: -999 most often.
inline constexpr float FEHL = -512.0F;

/// Whether a ring value is the code of an absent ring, as a Compact file and the programs hold it.
constexpr bool is_absent_ring_code(float value) {
  return value < FEHL;
}

}  // namespace kez
