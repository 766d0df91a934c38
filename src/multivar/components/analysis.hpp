#pragma once

#include <span>
#include <vector>

#include "files/series.hpp"
#include "numeric/matrix.hpp"

namespace kez::components {

/// Series of the same years, ready for the analysis. Standard deviations have the divisor N.
struct Standardised {
  Matrix scores;        ///< a column for each series, in standard deviations from its mean
  Matrix correlations;  ///< the diagonal and the lower triangle
};

/// Finds means, deviations and correlations in one pass over the years. There is at least one
/// series. One whose deviation is 0 or has overflowed stops the run.
Standardised standardise(std::span<const Series> all);

/// How much a component explains, and how far that can be trusted.
struct Importance {
  float eigenvalue = 0;
  float percent = 0;
  float cumulative_percent = 0;

  /// The eigenvalue that chance would give: the mean length of the piece of this rank, when a stick
  /// as long as the number of components is broken at random into so many pieces.
  float broken_stick = 0;

  /// Whether it lies below the eigenvalue before it by the sampling errors of both, or more. Of
  /// two eigenvalues that are both beyond the rank the years allow, neither is.
  bool distinct = false;

  bool beats_chance() const { return eigenvalue >= broken_stick; }
};

/// The sampling error of an eigenvalue as a share of it.
float sampling_factor(int years);

/// Judges all the eigenvalues of a correlation matrix, the largest first.
std::vector<Importance> judge(std::span<const float> eigenvalues, int years);

/// Reverses an eigenvector whose weights have a negative sum, and tells whether it did.
bool turn_positive(std::span<float> weights);

}  // namespace kez::components
