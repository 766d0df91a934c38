#pragma once

#include <vector>

#include "climate/response/estimates.hpp"
#include "climate/response/regression.hpp"

namespace kez::res {

/// A coefficient for each predictor, with the half-width of its 95% interval.
struct Function {
  std::vector<float> coefficients;
  std::vector<float> half_widths;
};

/// What a regression on the components says of the predictors themselves, in standardised units.
struct Response {
  Function response;
  Function correlation;
  Estimates estimates;
};

/// Turns a regression back from the components to the predictors, and reports the outcome.
Response ortorg(const ComponentRegression& regression, const Components& components,
                const DataMatrix& data, const Text<80>& title, Output& report);

/// A bar from the middle cell to that of `r`, on a scale from -1 to 1. It is made of the label's
/// last character, and has its first in the middle.
Text<61> correlation_bar(float r, const Text<5>& label);

}  // namespace kez::res
