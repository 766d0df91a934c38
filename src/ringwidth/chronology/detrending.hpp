#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "numeric/spline.hpp"
#include "platform/console.hpp"

namespace kez::crn {

// The codes of the detrending methods. A code above these is a smoothing spline of that wavelength
// in years; one below them, a spline whose wavelength is that per cent of the series' length.
inline constexpr int kNoCurve = -1;
inline constexpr int kNoStep = 0;
inline constexpr int kExponentialOrLine = 1;
inline constexpr int kExponentialOrFallingLine = 2;
inline constexpr int kStraightLine = 3;
inline constexpr int kMeanLine = 4;

inline constexpr int kUsualSpline = 128;

/// A curve, and a second one fitted to the indices of the first.
inline constexpr int kMostSteps = 2;

constexpr bool is_spline_in_years(int code) {
  return code > kMeanLine;
}
constexpr bool is_spline_in_percent(int code) {
  return code < kNoCurve;
}

/// How the growth trend is taken out of each series.
struct Detrending {
  /// The methods of the two steps.
  std::array<int, kMostSteps> KF = {kExponentialOrLine, kUsualSpline};
  float PV = 0.5F;  ///< the portion of variance that the indices keep at a spline's wavelength

  /// Without curves, the chronology is the mean of the measurements, and has no residual version.
  bool fits_curves() const { return KF[0] != kNoCurve; }
};

/// One step of detrending: a curve, and the ratios of the step's series to it.
struct Step {
  std::vector<float> curve;
  std::vector<float> indices;
  std::string label;  ///< names the curves up to this one: "Neg_exp/S50%128"
};

struct Detrended {
  std::vector<Step> steps;     ///< one or two; the second works on the indices of the first
  std::vector<float> indices;  ///< those of the last step, after `mean1d`
};

/// Turns ring measurements into indices. The method must fit curves.
Detrended fitcrv(Console& console, std::span<const float> measurements, const Detrending& method);

/// `fitcrv` by one method for series after series, with the same results. A spline of a fixed
/// wavelength is kept from series to series, so that it need not work out its factor again.
class Detrender {
 public:
  explicit Detrender(const Detrending& method);

  Detrended fit(Console& console, std::span<const float> measurements);

 private:
  Step detrend_once(Console& console, std::vector<float> values, int step);

  Detrending method_;
  /// For the steps whose spline is in years.
  std::array<std::optional<Spline>, kMostSteps> splines_;
};

/// Divides the values by their mean, unless that is too close to zero: 0.5 or less in size.
void mean1d(std::span<float> values);

}  // namespace kez::crn
