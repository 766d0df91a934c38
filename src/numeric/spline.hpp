#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/console.hpp"

namespace kez {

/// The cubic smoothing spline through yearly values that keeps the share `response` of a wave of
/// `wavelength` years. At any wavelength L it keeps 1 / (1 + 6 (1 - c)^2 / (V (2 + c))), where
/// c = cos(2 pi / L) and the smoothing value V follows from the two arguments. A response of 0
/// gives the least-squares line.
///
/// The bell rings and the curve is the mean of the values when there are fewer than four, when the
/// wavelength is not positive, when the response is not from 0 to below 1, or (with a message) when
/// the equations are lost to rounding. The curve is always as long as the series.
std::vector<float> spline(Console& console, std::span<const float> values, float wavelength,
                          float response);

/// Prints the percentage of variance that indices keep at 15 wavelengths, after detrending by a
/// spline that leaves them the fraction `share` of it at `wavelength`. Prints nothing when no such
/// spline is found.
void splvar(float wavelength, float share, Output& report);

/// The same table for the screen, which then waits for the user. `unit` follows the wavelength.
void splvar(Console& console, float wavelength, float share, std::string_view unit = " years");

}  // namespace kez
