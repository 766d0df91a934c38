#pragma once

namespace kez {

/// A ring value below this is the code of an absent ring: -999 most often.
inline constexpr float FEHL = -512.0F;

/// Whether a value is below `FEHL`, which is all that the ring-width programs ask of an absent
/// ring. They know no missing months, so the missing-month code -999.9 passes this test too.
constexpr bool is_below_fehl(float value) {
  return value < FEHL;
}

}  // namespace kez
