#pragma once

#include <span>

#include "numeric/spline.hpp"
#include "platform/console.hpp"

namespace kez {

/// Evens out slow changes in the spread of a series: each departure from the mean is divided by a
/// smoothing spline of the absolute departures, keeping its sign, and scaled by the series'
/// standard deviation.
///
/// A positive `rigidity` is the wavelength in years at which that spline has half its response;
/// the magnitude of any other is that wavelength in per cent of the length of the series.
void varsta(Console& console, std::span<float> values, int rigidity);

/// The same with a spline of the absolute departures that the caller keeps for series after
/// series: one of a response of one half.
void varsta(Console& console, std::span<float> values, Spline& spread);

}  // namespace kez
