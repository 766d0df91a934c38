/*
 * Compares prob with tabled significance levels for four distributions, within tolerances that
 * allow for approximation.
 */
#include "numeric/probability.hpp"

#include "numeric/samples.hpp"

namespace kez::test {
namespace {

TEST(Probability, AgreesWithPrintedTables) {
  using enum Distribution;
  // Both tails count: 1.96 leaves 0.025 on either side, and the sign does not matter.
  EXPECT_NEAR(prob(normal, -1.96F), 0.05F, 1e-4F);
  EXPECT_NEAR(prob(chi_square, 37.652F, 25), 0.05F, 1e-3F);
  EXPECT_NEAR(prob(chi_square, 14.611F, 25), 0.05F, 1e-3F) << "the lower tail";
  EXPECT_NEAR(prob(student_t, 2.228F, 10), 0.05F, 3e-3F);
  EXPECT_NEAR(prob(fisher_f, 2.711F, 5, 20), 0.05F, 1e-3F);
  EXPECT_NEAR(prob(fisher_f, 28.24F, 5, 3), 0.01F, 2e-3F);
  EXPECT_EQ(prob(normal, 16), 0);
  EXPECT_EQ(prob(chi_square, 0, 5), 1);
}

}  // namespace
}  // namespace kez::test
