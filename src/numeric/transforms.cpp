/*
 * Rescales a series in place, by standardising, by logarithms or by dividing by a curve. Each
 * function first scans its input for a case that would divide by 0 or take the logarithm of 0, and
 * adjusts its constants before it changes the values.
 */
#include "numeric/transforms.hpp"

#include <algorithm>
#include <cmath>

#include "numeric/sums.hpp"
#include "shell/prompts.hpp"

namespace kez {

Scale normts(Console& console, std::span<float> values, int lost) {
  if (values.size() < 2) {
    bell(console);
    console.write("(' >> Sbr NORMTS:  N =',I5)", length(values));
    return {.mean = mean_of(values)};
  }
  const Sums sums = sums_of(values);
  // The first value is the exact mean of a constant series, so centring leaves exact zeros.
  const float mean = sums.constant ? values[0] : sums.mean();
  const float freedom = std::max(sums.count - static_cast<float>(lost), 1.0F);
  const float deviation = root_of_magnitude(sums.scatter() / freedom);
  if (deviation == 0) console.write("(' >> Sbr NORMTS: Std dev = 0.')");
  // Only the divisor becomes 1; the caller still gets a deviation of 0.
  const float divisor = deviation == 0 ? 1 : deviation;
  for (float& value : values) value = (value - mean) / divisor;
  return {mean, deviation};
}

void logtr(std::span<float> values, float factor) {
  if (values.empty()) return;
  float floor = 0;
  // Starting from 0 leaves a series without negative values where it is.
  for (const float value : values) floor = std::min(floor, value);
  float sum = 0;
  for (float& value : values) {
    value -= floor;
    sum += value;
  }
  float constant = factor * sum / static_cast<float>(values.size());
  // A series of zeros would otherwise reach ln 0. With factor 0.5, the values -1, 1, 3 become 0,
  // 2, 4, and c is 1.
  if (constant <= 1e-4F) constant = 1;
  const float origin = std::log(constant);
  for (float& value : values) value = std::log(value + constant) - origin;
}

void divser(Console& console, std::span<float> values, std::span<const float> curve) {
  constexpr float kLowestDivisor = 0.25F;
  float lowest = kLowestDivisor;
  for (const float point : curve) lowest = std::min(lowest, point);
  if (lowest > 0) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] /= curve[i];
    return;
  }
  // A lowest point of -0.75 gives a lift of 1, so a value of 2 there becomes 3 / 0.25 = 12.
  const float lift = kLowestDivisor - lowest;
  console.write("(' >> Sbr DIVSER: Constant',F12.3,' added temporarily to arrays')", lift);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float divisor = curve[i] + lift;  // 0 when a huge lift has swallowed the quarter
    values[i] = (values[i] + lift) / (divisor > 0 ? divisor : kLowestDivisor);
  }
}

}  // namespace kez
