#include "numeric/eigensystem.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric/sums.hpp"

namespace kez {
namespace {

constexpr float kNegligibleRow = 0x1p-100F;
constexpr float kPrecision = 0x1p-24F;
constexpr int kMostIterations = 30;

/// A matrix on its way to diagonal form. `a_` turns from the matrix into the product of all
/// transformations, `d_` is the diagonal and `e_` what lies beside it.
class Decomposition {
 public:
  explicit Decomposition(Matrix matrix)
      : n_(matrix.rows()), a_(std::move(matrix)), d_(n_), e_(n_) {}

  void make_tridiagonal() {
    for (int i = n_ - 1; i >= 1; --i) reduce_row(i);
    for (int i = 0; i < n_; ++i) accumulate_row(i);
    if (n_ == 0) return;
    e_.erase(e_.begin());
    e_.push_back(0);
  }

  /// False when an eigenvalue does not settle.
  bool make_diagonal() {
    float tolerance = 0;
    float shifts = 0;
    for (int l = 0; l < n_; ++l) {
      tolerance = std::max(tolerance, kPrecision * (std::abs(d_[l]) + std::abs(e_[l])));
      const auto is_negligible = [&](int i) { return std::abs(e_[i]) <= tolerance; };
      int m = l;
      while (m < n_ - 1 && !is_negligible(m)) ++m;
      for (int iterations = 0; m != l && !is_negligible(l); ++iterations) {
        if (iterations == kMostIterations) return false;
        shifts += shift(l);
        sweep(l, m);
      }
      d_[l] += shifts;
    }
    return true;
  }

  /// Of equal eigenvalues the later comes first.
  Eigensystem sorted() && {
    for (int i = 0; i < n_ - 1; ++i) {
      int largest = i;
      for (int j = i + 1; j < n_; ++j) {
        if (d_[j] >= d_[largest]) largest = j;
      }
      std::swap(d_[i], d_[largest]);
      for (int k = 0; k < n_; ++k) std::swap(a_(k, i), a_(k, largest));
    }
    return {std::move(d_), std::move(a_)};
  }

 private:
  /// Finds the reflection that clears row i up to the element beside the diagonal, and applies it.
  /// Its vector stays in the row, and its scale in `d_`.
  void reduce_row(int i) {
    const float beside = a_(i, i - 1);
    float rest = 0;
    for (int k = 0; k < i - 1; ++k) rest += square(a_(i, k));
    if (rest <= kNegligibleRow) {
      e_[i] = beside;
      return;
    }
    const float squares = rest + square(beside);
    e_[i] = beside >= 0 ? -std::sqrt(squares) : std::sqrt(squares);
    d_[i] = squares - beside * e_[i];
    a_(i, i - 1) = beside - e_[i];
    reflect(i, d_[i]);
  }

  void reflect(int i, float scale) {
    float total = 0;
    for (int j = 0; j < i; ++j) {
      a_(j, i) = a_(i, j) / scale;
      float product = 0;
      for (int k = 0; k <= j; ++k) product += a_(j, k) * a_(i, k);
      for (int k = j + 1; k < i; ++k) product += a_(k, j) * a_(i, k);
      e_[j] = product / scale;
      total += product * a_(j, i);
    }
    const float half = total / (scale + scale);
    for (int j = 0; j < i; ++j) {
      e_[j] -= half * a_(i, j);
      for (int k = 0; k <= j; ++k) a_(j, k) = a_(j, k) - a_(i, j) * e_[k] - e_[j] * a_(i, k);
    }
  }

  void accumulate_row(int i) {
    for (int j = 0; j < i && d_[i] != 0; ++j) {
      float product = 0;
      for (int k = 0; k < i; ++k) product += a_(i, k) * a_(k, j);
      for (int k = 0; k < i; ++k) a_(k, j) -= product * a_(k, i);
    }
    d_[i] = std::exchange(a_(i, i), 1);
    for (int j = 0; j < i; ++j) a_(i, j) = a_(j, i) = 0;
  }

  /// Lowers the diagonal from l on by an estimate of eigenvalue l, and returns that.
  float shift(int l) {
    const float before = d_[l];
    const float p = (d_[l + 1] - before) / (2 * e_[l]);
    const float r = std::sqrt(square(p) + 1);
    d_[l] = e_[l] / (p >= 0 ? p + r : p - r);
    const float amount = before - d_[l];
    for (int i = l + 1; i < n_; ++i) d_[i] -= amount;
    return amount;
  }

  /// One QL step on the rows l to m, as a chain of rotations with cosine c and sine s.
  void sweep(int l, int m) {
    float p = d_[m];
    float c = 1;
    float s = 0;
    for (int i = m - 1; i >= l; --i) {
      const float g = c * e_[i];
      const float h = c * p;
      const bool is_flat = std::abs(p) >= std::abs(e_[i]);
      const float ratio = is_flat ? e_[i] / p : p / e_[i];
      const float r = std::sqrt(square(ratio) + 1);
      e_[i + 1] = s * (is_flat ? p : e_[i]) * r;
      s = (is_flat ? ratio : 1) / r;
      c = (is_flat ? 1 : ratio) / r;
      p = c * d_[i] - s * g;
      d_[i + 1] = h + s * (c * g + s * d_[i]);
      rotate(a_.column(i), a_.column(i + 1), c, s);
    }
    e_[l] = s * p;
    d_[l] = c * p;
  }

  static void rotate(std::span<float> left, std::span<float> right, float c, float s) {
    for (std::size_t k = 0; k < left.size(); ++k) {
      const float old_right = right[k];
      right[k] = s * left[k] + c * old_right;
      left[k] = c * left[k] - s * old_right;
    }
  }

  int n_;
  Matrix a_;
  std::vector<float> d_;
  std::vector<float> e_;
};

}  // namespace

std::optional<Eigensystem> htdql(Matrix symmetric, Output& report) {
  Decomposition decomposition(std::move(symmetric));
  decomposition.make_tridiagonal();
  if (!decomposition.make_diagonal()) {
    report.write("(/' Sbr HTDQL: Eigenvector computation terminated after 30 iterations')");
    return std::nullopt;
  }
  return std::move(decomposition).sorted();
}

}  // namespace kez
