/*
 * Fills vectors from `ran`; the noise averages several draws for each value, then is standardised
 * and scaled.
 */
#include "numeric/noise.hpp"

#include <algorithm>

#include "numeric/transforms.hpp"
#include "platform/random.hpp"

namespace kez {

std::vector<float> azara(int count, int& seed) {
  std::vector<float> numbers(std::max(count, 0));
  for (float& number : numbers) number = ran(seed);
  return numbers;
}

std::vector<float> ruido(Console& console, int count, int& seed, int draws, float deviation) {
  draws = std::max(draws, 1);
  std::vector<float> noise(std::max(count, 0));
  for (float& value : noise) {
    for (int draw = 0; draw < draws; ++draw) value += ran(seed);
    value /= static_cast<float>(draws);
  }
  // This must come before the scaling, since means of uniform numbers in [0, 1) lie around 0.5,
  // not 0.
  normts(console, noise);
  for (float& value : noise) value *= deviation;
  return noise;
}

}  // namespace kez
