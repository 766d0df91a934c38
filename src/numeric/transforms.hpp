#pragma once

#include <span>

#include "platform/console.hpp"

namespace kez {

/// The mean and the standard deviation that a series had before it was standardised.
struct Scale {
  float mean = 0;
  float deviation = 0;
};

/// Standardises to mean 0 and standard deviation 1, whose divisor is N - `lost` but at least 1.
/// A series without spread is only centred, and fewer than two values stay as they are; the user
/// is told of both.
Scale normts(Console& console, std::span<float> values, int lost = 0);

/// Turns each value into ln(value + c) - ln c, after raising a series with negative values to start
/// from 0. The constant c is `factor` times the mean, or 1 if that is no more than 0.0001.
void logtr(std::span<float> values, float factor);

/// Divides the values by a curve of the same length. If the curve reaches 0 or less, both count as
/// raised by the constant that lifts its lowest point to 0.25, and the user is told.
void divser(Console& console, std::span<float> values, std::span<const float> curve);

}  // namespace kez
