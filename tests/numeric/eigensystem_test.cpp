/*
 * Tests the eigenvalue routine htdql by its defining equations rather than by stored vectors.
 * Small diagonal, single and empty matrices then fix the order of the results, and a matrix of NaN
 * shows how it fails.
 */
#include "numeric/eigensystem.hpp"

#include <cmath>

#include "numeric/samples.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Eigensystem, SolvesTheLowerTriangle) {
  constexpr int kOrder = 12;
  ScriptedConsole console;
  Matrix a(kOrder, kOrder);
  // The whole square is filled with unrelated noise, so the matrix is not symmetric and a solver
  // that read the upper triangle would miss the equations below.
  for (int j = 0; j < kOrder; ++j) std::ranges::copy(noise(kOrder, 7919 * j), a.column(j).begin());
  const auto system = htdql(a, console);
  ASSERT_TRUE(system);
  EXPECT_TRUE(std::is_sorted(system->values.rbegin(), system->values.rend()));
  const Matrix& v = system->vectors;
  for (int j = 0; j < kOrder; ++j) {
    for (int i = 0; i < kOrder; ++i) {
      float image = 0;
      float overlap = 0;
      for (int k = 0; k < kOrder; ++k) {
        // Swapping the indices to the larger first reads the symmetric matrix from its lower
        // triangle. The image of vector j must be value j times the vector, and the vectors must
        // be orthonormal.
        image += a(std::max(i, k), std::min(i, k)) * v(k, j);
        overlap += v(k, i) * v(k, j);
      }
      EXPECT_NEAR(image, system->values[j] * v(i, j), 1e-5F);
      EXPECT_NEAR(overlap, i == j ? 1 : 0, 1e-5F);
    }
  }
}

TEST(Eigensystem, LaterOfEqualValuesComesFirst) {
  ScriptedConsole console;
  Matrix a(3, 3);
  a(0, 0) = 1;
  a(1, 1) = a(2, 2) = 5;
  Matrix reversed(3, 3);
  // Column 0 belongs to the last row, which holds the later of the two fives, and column 2 to the
  // value 1.
  reversed(2, 0) = reversed(1, 1) = reversed(0, 2) = 1;
  EXPECT_EQ(htdql(a, console)->values, (Values{5, 5, 1}));
  EXPECT_EQ(htdql(a, console)->vectors, reversed);
  EXPECT_EQ(htdql(Matrix(1, 1, 7), console)->vectors, Matrix(1, 1, 1));
  EXPECT_EQ(htdql(Matrix(), console)->values, Values{});
}

TEST(Eigensystem, GivesUpOnWhatNeverSettles) {
  ScriptedConsole console;
  EXPECT_FALSE(htdql(Matrix(3, 3, std::nanf("")), console));
  EXPECT_EQ(console.screen(),
            "\n Sbr HTDQL: Eigenvector computation terminated after 30 iterations\n");
}

}  // namespace
}  // namespace kez::test
