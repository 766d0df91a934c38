#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace kez {

/// A table of reals, stored column after column. Rows and columns are counted from 0.
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int columns, float value = 0)
      : rows_(rows), columns_(columns), elements_(start_of(columns), value) {}

  int rows() const { return rows_; }
  int columns() const { return columns_; }

  float& operator()(int row, int column) { return elements_[start_of(column) + row]; }
  float operator()(int row, int column) const { return elements_[start_of(column) + row]; }

  std::span<float> column(int index) {
    return std::span(elements_).subspan(start_of(index), rows_);
  }
  std::span<const float> column(int index) const {
    return std::span(elements_).subspan(start_of(index), rows_);
  }

  bool operator==(const Matrix&) const = default;

 private:
  std::size_t start_of(int index) const { return static_cast<std::size_t>(index) * rows_; }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<float> elements_;
};

/// The product with a vector as long as a row. Each sum runs from the first column to the last.
inline std::vector<float> operator*(const Matrix& matrix, std::span<const float> factors) {
  std::vector<float> sums(matrix.rows());
  for (int j = 0; j < matrix.columns(); ++j) {
    const std::span<const float> elements = matrix.column(j);
    const float factor = factors[j];
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += elements[i] * factor;
  }
  return sums;
}

}  // namespace kez
