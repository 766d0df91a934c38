#include "ringwidth/chronology/detrending.hpp"

#include <algorithm>
#include <cmath>

#include "numeric/exponential.hpp"
#include "numeric/spline.hpp"
#include "numeric/sums.hpp"
#include "numeric/transforms.hpp"
#include "numeric/trend.hpp"
#include "platform/numbers.hpp"

namespace kez::crn {
namespace {

constexpr float kFailedSpline = -999;
constexpr float kSlightSlope = 0.001F;

struct Curve {
  std::vector<float> values;
  std::string label;
};

std::vector<float> mean_line(std::span<const float> values) {
  return std::vector(values.size(), mean_of(values));
}

Curve fit_spline(Console& console, std::span<const float> values, int code, float PV) {
  const float wavelength = is_spline_in_years(code)
                               ? static_cast<float>(code)
                               : static_cast<float>(1LL * code * length(values)) * -0.01F;
  std::vector<float> curve = spline(console, values, wavelength, 1 - PV);
  if (curve.front() <= kFailedSpline) curve = mean_line(values);
  return {std::move(curve),
          formatted("('S',I2,'%',I3)", std::min(nint(100 * PV), 99), nint(wavelength))};
}

const char* label_of_line(float slope) {
  if (slope == 0) return "MeanLin";
  if (slope > kSlightSlope) return "LinReg+";
  return slope < -kSlightSlope ? "LinReg-" : "Lin_Reg";
}

Curve fit_growth_model(Console& console, std::span<float> values, int code) {
  if (code == kExponentialOrLine || code == kExponentialOrFallingLine) {
    auto exponential = nexpo(console, values);
    if (exponential && exponential->is_accepted())
      return {std::move(exponential->curve), "Neg_exp"};
  }
  if (code != kMeanLine) {
    auto line = trend(values);
    if (code != kExponentialOrFallingLine || line.slope <= 0) {
      return {std::move(line.fitted), label_of_line(line.slope)};
    }
  }
  return {mean_line(values), label_of_line(0)};
}

Step detrend_once(Console& console, std::vector<float> values, int code, float PV) {
  Curve curve = is_spline_in_years(code) || is_spline_in_percent(code)
                    ? fit_spline(console, values, code, PV)
                    : fit_growth_model(console, values, code);
  divser(console, values, curve.values);
  return {std::move(curve.values), std::move(values), std::move(curve.label)};
}

}  // namespace

Detrended fitcrv(Console& console, std::span<const float> measurements, const Detrending& method) {
  Detrended result = {.indices = {measurements.begin(), measurements.end()}};
  for (const int code : method.KF) {
    if (code == kNoStep || code == kNoCurve) break;
    Step step = detrend_once(console, std::move(result.indices), code, method.PV);
    if (!result.steps.empty()) step.label = result.steps.back().label + '/' + step.label;
    result.indices = step.indices;
    result.steps.push_back(std::move(step));
  }
  mean1d(result.indices);
  return result;
}

void mean1d(std::span<float> values) {
  const float mean = mean_of(values);
  if (std::abs(mean) <= 0.5F) return;
  for (float& value : values) value /= mean;
}

}  // namespace kez::crn
