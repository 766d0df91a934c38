#pragma once

#include <span>
#include <vector>

namespace kez {

/// How the order of a model is found. The criterion of order m is N ln P + 2 (m + 1), where P is
/// the power of its prediction errors.
struct OrderChoice {
  enum class Rule {
    first_minimum,    ///< order 1, and each further order until the criterion rises
    overall_minimum,  ///< the order with the lowest criterion, which may be 0
    fixed,            ///< the highest order
  };

  Rule rule = Rule::first_minimum;
  int highest = 9;  ///< the last order to be examined
};

/// An autoregressive model of a series, and what it leaves unexplained. With x the values less
/// their mean, x(t) is about c(1) x(t - 1) + ... + c(p) x(t - p).
struct ArModel {
  float mean = 0;
  std::vector<float> coefficients;  ///< lag 1 first; ten at most
  std::vector<float> residuals;     ///< as long as the series; the first p are x itself

  // These tell of all orders examined, and so of the last one, which need not be the one chosen.
  std::vector<float> criteria;         ///< from order 0
  std::vector<float> autocovariances;  ///< from lag 0, continued by the model to lag p + 9
  float error_power = 0;
  float percent_explained = 0;

  int order() const { return static_cast<int>(coefficients.size()); }
};

/// Fits by Burg's maximum-entropy method. The orders end early when no pair of values or no error
/// is left, so a series without spread has order 0, whatever its value.
ArModel mempr(std::span<const float> values, OrderChoice choice = {});

/// Replaces a series by the residuals of `mempr` plus 1, and returns the order p. The first p
/// years have no residual: the series becomes so much shorter, and starts so much later.
int armod(std::vector<float>& values);

}  // namespace kez
