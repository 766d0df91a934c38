/*
 * Fits autoregressive models by raising the order one step at a time and scoring each order by its
 * remaining error power. `mempr` centres the series, lets `BurgRecursion` supply the coefficients
 * of each order, and copies them into the model when the order rule accepts them. The recursion
 * works on a view of the centred copy, which must outlive it. Residuals come last, from the
 * accepted coefficients, and `armod` keeps those past the first p.
 */
#include "numeric/autoregression.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/sums.hpp"
#include "platform/numbers.hpp"

namespace kez {
namespace {

// Higher orders are still examined and scored, but the model takes only their first ten
// coefficients.
constexpr int kMostCoefficients = 10;

/// Burg's recursion over a centred series, one order after another.
class BurgRecursion {
 public:
  BurgRecursion(std::span<const float> centred, int highest)
      : x_(centred), forward_(centred.size()), backward_(centred.size()) {
    coefficients_.reserve(highest);
  }

  int order() const { return length(coefficients_); }
  std::span<const float> coefficients() const { return coefficients_; }

  /// Goes on to the next order, and returns its reflection coefficient.
  float advance() {
    // The errors are brought up to date while `order()` is still the old order. The last
    // coefficient is the old reflection with its sign turned, hence the minus.
    if (order() > 0) correct_errors(-coefficients_.back());
    const float reflection = reflection_at(order() + 1);
    // Each coefficient takes its mirror image from the old ones, so they change in pairs.
    for (int j = 0, mirror = order() - 1; j <= mirror; ++j, --mirror) {
      const float own = coefficients_[j];
      const float other = coefficients_[mirror];
      coefficients_[j] = own + reflection * other;
      if (mirror != j) coefficients_[mirror] = other + reflection * own;
    }
    coefficients_.push_back(-reflection);
    return reflection;
  }

 private:
  // As 2ab is at most a^2 + b^2 in size, the quotient stays within -1 to 1 but for rounding. The
  // centred series -1, 1 gives power 2, cross 2 and reflection 1, so the coefficient is -1 and no
  // error is left.
  float reflection_at(int lag) const {
    float power = 0;
    float cross = 0;
    for (int i = 0; i < length(x_) - lag; ++i) {
      const float ahead = forward_[i] + x_[i + lag];
      const float behind = backward_[i] + x_[i];
      power += square(behind) + square(ahead);
      cross -= 2 * ahead * behind;
    }
    return power == 0 ? 0 : cross / power;
  }

  // Works in place and must run upwards: step i reads the elements i + 1 before they change, and
  // computes the backward value before its forward partner is overwritten. It updates just the
  // pairs that the next lag reads.
  void correct_errors(float reflection) {
    const int lag = order();
    for (int i = 0; i < length(x_) - lag - 1; ++i) {
      const float backward = backward_[i] + reflection * (x_[i + lag] + forward_[i]);
      forward_[i] = forward_[i + 1] + reflection * (x_[i + 1] + backward_[i + 1]);
      backward_[i] = backward;
    }
  }

  std::span<const float> x_;
  std::vector<float> forward_;   ///< what turns the later value of a pair into its error
  std::vector<float> backward_;  ///< the same for the earlier value
  std::vector<float> coefficients_;
};

float criterion(int count, float error_power, int order) {
  // The floor keeps the logarithm finite when the error power has reached 0.
  const float power = std::max(error_power, std::numeric_limits<float>::min());
  return static_cast<float>(count) * std::log(power) + static_cast<float>(2 * (order + 1));
}

// Needs at least as many autocovariances as coefficients, for coefficient j is paired with the
// value j + 1 lags before the new one.
void add_next_lag(std::vector<float>& autocovariances, std::span<const float> coefficients) {
  float sum = 0;
  for (int j = 0; j < length(coefficients); ++j) {
    sum += coefficients[j] * autocovariances[length(autocovariances) - 1 - j];
  }
  autocovariances.push_back(sum);
}

std::vector<float> residuals_of(std::span<const float> x, std::span<const float> coefficients) {
  const int order = length(coefficients);
  std::vector<float> result(x.size());  // first the predictions, built up lag by lag
  for (int lag = 1; lag <= order; ++lag) {
    const float coefficient = coefficients[lag - 1];
    for (int t = order; t < length(x); ++t) result[t] += coefficient * x[t - lag];
  }
  for (int t = 0; t < length(x); ++t) result[t] = x[t] - result[t];
  return result;
}

}  // namespace

ArModel mempr(std::span<const float> values, OrderChoice choice) {
  using Rule = OrderChoice::Rule;
  if (values.empty()) return {};
  const int count = length(values);
  // The rounded mean of a constant series would leave it a spread, and so a model.
  ArModel model{.mean = is_constant(values) ? values.front() : mean_of(values)};
  std::vector<float> centred(values.begin(), values.end());
  for (float& value : centred) value -= model.mean;

  const float variance = sums_of(centred).squares / static_cast<float>(count);
  // Order m needs two values m apart, hence at most count - 1. A variance that is infinite or NaN
  // allows no order at all.
  const int highest = std::isfinite(variance) ? std::min(choice.highest, count - 1) : 0;
  float power = variance;
  float best = criterion(count, power, 0);
  // Room for every order to come, and for the autocovariances that the model continues.
  model.criteria.reserve(std::max(highest, 0) + 1);
  model.criteria.push_back(best);
  model.autocovariances.reserve(std::max(highest, kMostCoefficients) + 10);
  model.autocovariances.push_back(variance);
  model.coefficients.reserve(std::clamp(highest, 0, kMostCoefficients));

  BurgRecursion burg(centred, std::max(highest, 0));
  for (int order = 1; order <= highest && power > 0; ++order) {
    // Rounding can take the reflection just past 1 in size, which would make the power negative.
    power = std::max(0.0F, (1 - square(burg.advance())) * power);
    add_next_lag(model.autocovariances, burg.coefficients());
    const float score = model.criteria.emplace_back(criterion(count, power, order));
    const bool is_first_minimum = choice.rule == Rule::first_minimum;
    // Ties go to the higher order. Under `first_minimum`, order 1 is taken even when it scores
    // worse than order 0, and its score becomes the one to beat.
    if (score <= best || choice.rule == Rule::fixed || (is_first_minimum && order == 1)) {
      best = score;
      const auto taken = burg.coefficients().first(std::min(order, kMostCoefficients));
      model.coefficients.assign(taken.begin(), taken.end());
    } else if (is_first_minimum) {
      break;
    }
  }

  model.error_power = power;
  if (burg.order() > 0) model.percent_explained = (variance - power) / variance * 100;
  // The continuation uses the last order examined, not the chosen one. With order 2 chosen and 3
  // examined, lags 0 to 3 are present and eight more bring the list to lag 11.
  while (length(model.autocovariances) < model.order() + 10) {
    add_next_lag(model.autocovariances, burg.coefficients());
  }
  model.residuals = residuals_of(centred, model.coefficients);
  return model;
}

int armod(std::vector<float>& values) {
  const ArModel model = mempr(values);
  values.assign(model.residuals.begin() + model.order(), model.residuals.end());
  for (float& value : values) value += 1;
  return model.order();
}

}  // namespace kez
