#pragma once

#include <span>
#include <vector>

#include "climate/response/data_matrix.hpp"
#include "numeric/eigensystem.hpp"

namespace kez::res {

/// The principal components of the predictors, from the one of most variance down.
struct Components {
  Matrix correlations;  ///< of the predictors
  Eigensystem eigen;    ///< of that matrix

  /// The standardised scores by year and component. A component whose variance is mere rounding
  /// error, as with repeated predictors or too few years, has no column.
  Matrix scores;

  float percent_of_variance(int k) const;
  float root(int k) const;  ///< of the eigenvalue
};

/// The correlation of two series whose means are 0.
float correlation_about_zero(std::span<const float> x, std::span<const float> y);

/// The eigenvalues and eigenvectors of a correlation matrix, by Jacobi's cyclic method with a
/// falling threshold. Equal eigenvalues keep their order.
Eigensystem diagonalise(Matrix correlations);

/// Finds the principal components of the standardised predictors.
Components pcar(const DataMatrix& data);

/// Prints the correlation matrix and the loadings.
void write_components(const Components& components, const DataMatrix& data, Output& report);

}  // namespace kez::res
