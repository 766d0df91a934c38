/*
 * Finds the principal components of the predictors and prints them. pcar correlates the columns,
 * has diagonalise turn the matrix until what lies off its diagonal is negligible, and projects the
 * yearly values on the resulting axes to get the scores. The columns must already have a mean of
 * 0, because the products are summed without subtracting one. write_components prints from the
 * finished result and computes nothing anew.
 */
#include "climate/response/components.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "numeric/sums.hpp"

namespace kez::res {
namespace {

constexpr float kPrecision = 1e-9F;
// The eigenvalues of a correlation matrix add up to the number of variables and so average 1,
// which makes this limit small for any number of predictors.
constexpr float kNegligibleEigenvalue = 1e-5F;
// Tied to the repeat count of 18 in the formats of write_blocks and write_components; change them
// together.
constexpr int kWidestBlock = 18;

float dot(std::span<const float> x, std::span<const float> y) {
  return std::inner_product(x.begin(), x.end(), y.begin(), 0.0F);
}

Matrix correlate_predictors(const DataMatrix& data) {
  const int n = data.predictors();
  Matrix correlations(n, n);
  std::vector<float> norms;
  for (int j = 0; j < n; ++j) {
    const std::span<const float> variable = data.values.column(j);
    // The norm of column j is stored before the inner loop, which needs it for i = j. A column of
    // zeros would divide 0 by 0; standardise stops the run on a constant variable beforehand.
    norms.push_back(std::sqrt(dot(variable, variable)));
    for (int i = 0; i <= j; ++i) {
      correlations(i, j) = correlations(j, i) =
          dot(data.values.column(i), variable) / norms[j] / norms[i];
    }
  }
  return correlations;
}

float off_diagonal_norm(const Matrix& a) {
  float squares = 0;
  for (int i = 0; i < a.rows(); ++i) {
    for (int j = 0; j < a.columns(); ++j) {
      if (i != j) squares += square(a(i, j));
    }
  }
  return std::sqrt(squares);
}

/// Turns the axes l and m so that element (l, m) all but vanishes.
void rotate(Matrix& a, Matrix& vectors, int l, int m) {
  // These three are saved because the column loop below overwrites them, while the closing
  // formulas need the values from before the turn.
  const float ll = a(l, l);
  const float mm = a(m, m);
  const float lm = a(l, m);
  const float x = 0.5F * (ll - mm);
  // y is the sine of twice the angle, and s and c are the sine and cosine of the angle itself. For
  // ll = mm = 1 and lm = 0.6, y is -1, s is -0.707 and c is 0.707; the diagonal becomes 1.6 and
  // 0.4 and the pivot 0. The pivot must not be 0, or equal diagonal elements would give 0 / 0;
  // sweep passes on only those that reach its positive threshold.
  const float y = (x < 0 ? lm : -lm) / std::sqrt(square(lm) + square(x));
  // Rounding can bring the square of y just above 1, hence the floor of 0 under the root.
  const float s = y / std::sqrt(2 * (1 + std::sqrt(std::max(0.0F, 1 - square(y)))));
  const float c = root_of_magnitude(1 - square(s));
  for (Matrix* turned : {&a, &vectors}) {
    const std::span<float> left = turned->column(l);
    const std::span<float> right = turned->column(m);
    for (int i = 0; i < length(left); ++i) {
      const float old_left = std::exchange(left[i], left[i] * c - right[i] * s);
      right[i] = old_left * s + right[i] * c;
    }
  }
  // The loop turned the columns alone, but the matrix has to be turned from both sides. The
  // elements where l and m cross are therefore set from the saved values, and the rows are then
  // copied from the columns to keep the matrix symmetric.
  const float w = 2 * lm * s * c;
  a(l, l) = ll * square(c) + mm * square(s) - w;
  a(m, m) = ll * square(s) + mm * square(c) + w;
  a(l, m) = a(m, l) = (ll - mm) * s * c + lm * (square(c) - square(s));
  for (int i = 0; i < a.rows(); ++i) {
    a(l, i) = a(i, l);
    a(m, i) = a(i, m);
  }
}

/// Rotates every pivot that reaches the threshold; false when there is none.
bool sweep(Matrix& a, Matrix& vectors, float threshold) {
  bool rotated = false;
  for (int m = 1; m < a.rows(); ++m) {
    // The matrix is symmetric, so the pivots above the diagonal suffice. A turn can raise an
    // element already passed, which is why the caller sweeps again until nothing is rotated.
    for (int l = 0; l < m; ++l) {
      if (std::abs(a(l, m)) < threshold) continue;
      rotate(a, vectors, l, m);
      rotated = true;
    }
  }
  return rotated;
}

Eigensystem in_falling_order(const Matrix& diagonal, Matrix vectors) {
  std::vector<float> values;
  for (int next = 0; next < diagonal.rows(); ++next) {
    values.push_back(diagonal(next, next));
    // Sinks the new value into place by insertion, moving its eigenvector with it. The strict
    // comparison leaves equal eigenvalues in their order.
    for (int k = next; k > 0 && values[k] > values[k - 1]; --k) {
      std::swap(values[k], values[k - 1]);
      std::ranges::swap_ranges(vectors.column(k), vectors.column(k - 1));
    }
  }
  return {std::move(values), std::move(vectors)};
}

/// Prints a matrix in thousandths, in two halves if it is wide. Each is headed by the `names` of
/// its columns.
template <class Name>
void write_blocks(const Matrix& matrix, const Format& heading, std::span<const Name> names,
                  std::span<const Text<5>> labels, Output& report) {
  const auto write_block = [&](int first, int end) {
    report.write(heading, names.subspan(first, end - first));
    report.write("(' ')");
    for (int i = 0; i < matrix.rows(); ++i) {
      std::vector<int> thousandths;
      for (int j = first; j < end; ++j) thousandths.push_back(nint(1000 * matrix(i, j)));
      report.write("(T4,A,T11,18I6)", labels[i], thousandths);
    }
  };
  const int n = matrix.columns();
  // 18 columns stay in one block, while 21 are split into 10 and 11. Two blocks fit the formats up
  // to 36 columns.
  const int half = n > kWidestBlock ? n / 2 : 0;
  if (half > 0) write_block(0, half);
  write_block(half, n);
}

}  // namespace

float Components::percent_of_variance(int k) const {
  // The count of eigenvalues stands for the total variance: 1.6 out of 2 variables is 80 percent.
  return eigen.values[k] / static_cast<float>(eigen.values.size()) * 100;
}

float Components::root(int k) const {
  return root_of_magnitude(eigen.values[k]);
}

float correlation_about_zero(std::span<const float> x, std::span<const float> y) {
  return quotient(dot(x, y), std::sqrt(dot(x, x) * dot(y, y))).value_or(0);
}

Eigensystem diagonalise(Matrix correlations) {
  const int n = correlations.rows();
  Matrix vectors(n, n);
  // Starts from the unit matrix, so that the turns applied to it add up to the eigenvectors.
  for (int i = 0; i < n; ++i) vectors(i, i) = 1;

  const float norm = off_diagonal_norm(correlations);
  const float final_threshold = norm * kPrecision / static_cast<float>(n);
  // A matrix that is already diagonal skips the loop. That includes a single variable, where
  // dividing by n = 1 would never lower the threshold.
  for (float threshold = norm; norm > kPrecision && threshold > final_threshold;) {
    threshold /= static_cast<float>(n);
    while (sweep(correlations, vectors, threshold)) {
    }
  }
  return in_falling_order(correlations, std::move(vectors));
}

Components pcar(const DataMatrix& data) {
  Components components = {.correlations = correlate_predictors(data)};
  // diagonalise works on a copy, so the correlations stay intact for printing.
  components.eigen = diagonalise(components.correlations);

  const int years = data.values.rows();
  const auto with_variance = static_cast<int>(std::ranges::count_if(
      components.eigen.values, [](float value) { return value > kNegligibleEigenvalue; }));
  // The eigenvalues fall, so a count is enough to pick the leading ones. Columns with a mean of 0
  // have at most years - 1 independent directions: 30 years give no more than 29 components, even
  // from 40 predictors.
  components.scores = Matrix(years, std::min(with_variance, years - 1));
  for (int k = 0; k < components.scores.columns(); ++k) {
    const std::span<float> scores = components.scores.column(k);
    for (int j = 0; j < data.predictors(); ++j) {
      const float loading = components.eigen.vectors(j, k);
      for (int t = 0; t < years; ++t) scores[t] += data.values(t, j) * loading;
    }
    // Dividing by the root of the eigenvalue brings components of different variance to the same
    // scale. Leaving out the negligible ones above keeps this divisor away from 0.
    for (float& score : scores) score /= components.root(k);
  }
  return components;
}

void write_components(const Components& components, const DataMatrix& data, Output& report) {
  const int n = data.predictors();
  report.write(
      "(//T4,120('-')/2(9X,A,' is ',A)/'   Correlation matrix of',I3,' variables (* 1000)')",
      data.legend, n);
  write_blocks<Text<5>>(components.correlations, "(/'   Variable',18(1X,A))", data.labels,
                        data.labels, report);

  report.write(
      "(/T4,103('-')/2(9X,A,' is ',A)/'   Principal component loadings on',I3,"
      "' variables (* 1000)')",
      data.legend, n);
  std::vector<int> numbers(n);
  std::iota(numbers.begin(), numbers.end(), 1);
  write_blocks<int>(components.eigen.vectors, "(/'   Comp no',18I6)", numbers, data.labels, report);
}

}  // namespace kez::res
