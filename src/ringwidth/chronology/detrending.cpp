/*
 * Takes the growth trend out of a series by dividing it by one or two fitted curves.
 * Detrender::fit sends the series through detrend_once for each step, the second working on the
 * ratios left by the first, and finally scales the result by its mean. The range of a step's code
 * decides between a spline and the simpler growth models. Splines in years are built in the
 * constructor and reused, while those in per cent depend on the series' length and are built each
 * time.
 */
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

// Codes in per cent are negative, and the factor -0.01 turns the sign: -67 with 150 years gives
// 100.5 years. The 1LL keeps the product from overflowing an int.
float wavelength_of(int code, int years) {
  return is_spline_in_years(code) ? static_cast<float>(code)
                                  : static_cast<float>(1LL * code * years) * -0.01F;
}

Curve fit_spline(Console& console, std::span<const float> values, Spline& spline, int code,
                 float PV) {
  std::vector<float> curve = spline.fit(console, values);
  if (curve.front() <= kFailedSpline) curve = mean_line(values);
  // The portion is held to 99 because I2 has room for two digits; 0.5 and 128 years give
  // "S50%128".
  return {std::move(curve), formatted("('S',I2,'%',I3)", std::min(nint(100 * PV), 99),
                                      nint(wavelength_of(code, length(values))))};
}

// A slope of 0.0005 counts as neither rising nor falling and gives "Lin_Reg"; only exactly zero
// gives "MeanLin".
const char* label_of_line(float slope) {
  if (slope == 0) return "MeanLin";
  if (slope > kSlightSlope) return "LinReg+";
  return slope < -kSlightSlope ? "LinReg-" : "Lin_Reg";
}

// Falls from one model to the next: an accepted exponential, then a line, then the mean.
// kExponentialOrFallingLine refuses a level or rising line and so ends at the mean, while
// kExponentialOrLine takes any slope.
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

}  // namespace

Detrended fitcrv(Console& console, std::span<const float> measurements, const Detrending& method) {
  return Detrender(method).fit(console, measurements);
}

Detrender::Detrender(const Detrending& method) : method_(method) {
  for (std::size_t step = 0; step < splines_.size(); ++step) {
    const int code = method.KF[step];
    // The 0 stands for a length that codes in years do not use. The indices keep PV of the
    // variance, so the spline gets the rest.
    if (is_spline_in_years(code)) splines_[step].emplace(wavelength_of(code, 0), 1 - method.PV);
  }
}

Step Detrender::detrend_once(Console& console, std::vector<float> values, int step) {
  const int code = method_.KF[step];
  Curve curve;
  if (is_spline_in_years(code)) {
    // The constructor filled this spline by the same test on the same code, so it is there.
    curve = fit_spline(console, values, *splines_[step], code, method_.PV);
  } else if (is_spline_in_percent(code)) {
    Spline spline(wavelength_of(code, length(values)), 1 - method_.PV);
    curve = fit_spline(console, values, spline, code, method_.PV);
  } else {
    curve = fit_growth_model(console, values, code);
  }
  divser(console, values, curve.values);
  return {std::move(curve.values), std::move(values), std::move(curve.label)};
}

Detrended Detrender::fit(Console& console, std::span<const float> measurements) {
  Detrended result = {.indices = {measurements.begin(), measurements.end()}};
  for (int step = 0; step < length(method_.KF); ++step) {
    const int code = method_.KF[step];
    if (code == kNoStep || code == kNoCurve) break;
    Step done = detrend_once(console, std::move(result.indices), step);
    if (!result.steps.empty()) done.label = result.steps.back().label + '/' + done.label;
    result.indices = done.indices;
    result.steps.push_back(std::move(done));
  }
  // Only the final indices are scaled; those stored in the steps stay as the division left them.
  mean1d(result.indices);
  return result;
}

void mean1d(std::span<float> values) {
  const float mean = mean_of(values);
  if (std::abs(mean) <= 0.5F) return;
  for (float& value : values) value /= mean;
}

}  // namespace kez::crn
