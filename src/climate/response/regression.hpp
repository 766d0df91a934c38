#pragma once

#include <optional>
#include <vector>

#include "climate/response/components.hpp"

namespace kez::res {

struct Regressor {
  int component = 0;      ///< counted from 0
  float coefficient = 0;  ///< which is also its correlation with the chronology
};

/// A regression of the standardised chronology on the scores of some principal components. Its t,
/// F and level are undefined without degrees of freedom, and for a perfect fit.
struct ComponentRegression {
  int years = 0;
  std::vector<Regressor> regressors;  ///< in the order of the components
  float r_squared = 0;
  float percent_explained = 0;

  int degrees_of_freedom() const { return years - length(regressors) - 1; }
  float explained_squares() const { return r_squared * static_cast<float>(years); }
  float residual_squares() const { return static_cast<float>(years) - explained_squares(); }

  /// The same for all coefficients. It counts on at least one degree of freedom.
  float standard_error() const;

  std::optional<float> t_value(const Regressor& regressor) const;
  std::optional<float> f_value() const;
  std::optional<float> level() const;

  /// The regressors from the strongest down; of equal ones the earlier component comes first.
  std::vector<Regressor> ranked() const;

  Text<70> summary() const;
};

/// The regression on the leading components: until they carry more than `percent` of the variance,
/// or, if that is not above 0, for as long as the product of their eigenvalues is at least 1.
ComponentRegression first_regression(const DataMatrix& data, const Components& components,
                                     float percent);

/// The regression on those regressors of the first whose t reaches the cutoff; there may be none.
ComponentRegression second_regression(const ComponentRegression& first, float t_cutoff);

void write_first_regression(const ComponentRegression& regression, const Components& components,
                            float percent, Output& report);
void write_second_regression(const ComponentRegression& regression, float t_cutoff, Output& report);

}  // namespace kez::res
