#pragma once

#include <span>

#include "platform/format_writer.hpp"
#include "platform/text.hpp"

// What the dating against a master and the dating of floating series have in common.

namespace kez::zen {

/// The score of a position that has been listed already.
inline constexpr float kSpent = -9.99F;

/// The position with the highest score, the last among equals and when none reaches `kSpent`.
/// There must be at least one.
inline int best_position(std::span<const float> scores) {
  int best = length(scores) - 1;
  float highest = kSpent;
  for (int position = 0; position < length(scores); ++position) {
    if (scores[position] >= highest) {
      highest = scores[position];
      best = position;
    }
  }
  return best;
}

/// A correlation in four columns, without its leading zero.
inline Text<4> short_correlation(float correlation) {
  Text<4> text = formatted("(F4.2)", correlation);
  if (column(text, 1) == '0') text.put(1, ' ');
  return text;
}

}  // namespace kez::zen
