#pragma once

#include <optional>
#include <vector>

#include "numeric/matrix.hpp"
#include "platform/output.hpp"

namespace kez {

struct Eigensystem {
  std::vector<float> values;  ///< from the largest to the smallest
  Matrix vectors;             ///< column j, of length 1, belongs to value j
};

/// The eigenvalues and eigenvectors of a symmetric matrix, of which only the diagonal and the lower
/// triangle are read, by Householder reduction and QL iteration. When an eigenvalue has not settled
/// after 30 iterations, the report is told and there is no result.
std::optional<Eigensystem> htdql(Matrix symmetric, Output& report);

}  // namespace kez
