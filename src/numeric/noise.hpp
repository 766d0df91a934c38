#pragma once

#include <vector>

#include "platform/console.hpp"

// Both routines advance the caller's seed, and the same seed gives the same numbers.

namespace kez {

/// The next `count` uniform random numbers in [0, 1).
std::vector<float> azara(int count, int& seed);

/// White noise with mean 0 and this standard deviation (divisor N). Each value comes from the mean
/// of `draws` uniform numbers, at least one: the more, the closer to normal the noise.
std::vector<float> ruido(Console& console, int count, int& seed, int draws, float deviation);

}  // namespace kez
