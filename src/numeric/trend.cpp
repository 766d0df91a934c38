#include "numeric/trend.hpp"

#include "numeric/missing_values.hpp"
#include "platform/numbers.hpp"

namespace kez {
namespace {

bool is_absent_ring_code(float value) {
  return value < FEHL;
}

struct RegressionSums {
  float count = 0;
  float x = 0;
  float y = 0;
  float xx = 0;
  float xy = 0;

  void add(float abscissa, float ordinate) {
    count += 1;
    x += abscissa;
    y += ordinate;
    xx += abscissa * abscissa;
    xy += abscissa * ordinate;
  }

  StraightLine line() const {
    if (count == 0) return {};
    const float scatter = xx - x * x / count;
    const float slope = scatter == 0 ? 0 : (xy - y * x / count) / scatter;
    return {slope, y / count - slope * x / count};
  }
};

}  // namespace

StraightLine trend_line(std::span<const float> values) {
  RegressionSums sums;
  for (int i = 0; i < length(values); ++i) {
    if (!is_absent_ring_code(values[i])) sums.add(static_cast<float>(i + 1), values[i]);
  }
  return sums.line();
}

Trend trend(std::span<float> values) {
  Trend result{trend_line(values), std::vector<float>(values.size())};
  for (int i = 0; i < length(values); ++i) {
    result.fitted[i] = result.at(static_cast<float>(i + 1));
    if (is_absent_ring_code(values[i])) values[i] = -0.01F;
  }
  return result;
}

StraightLine trend2(std::span<const float> x, std::span<const float> y) {
  RegressionSums sums;
  for (int i = 0; i < length(x); ++i) sums.add(x[i], y[i]);
  return sums.line();
}

}  // namespace kez
