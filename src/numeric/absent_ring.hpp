#pragma once

namespace kez {

/// A ring value below this is the code of an absent ring: -999 most often.
inline constexpr float FEHL = -512.0F;

}  // namespace kez
