/*
 * Checks compare() and the critical values on samples small enough to work by hand. The first
 * argument is the actual series A and the second the estimate E; statistics that cannot be
 * computed come back empty.
 */
#include "climate/verification/comparison.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kez::vfy {
namespace {

TEST(Comparison, AgreesWithAHandCalculation) {
  // The products are 2, 4, -1, -3 and 0. The errors square to 1 + 0 + 4 + 16 + 1, A to 18, E to 8.
  const Comparison found = compare(std::vector{2.0F, -2.0F, 1.0F, 3.0F, 0.0F},
                                   std::vector{1.0F, -2.0F, -1.0F, -1.0F, 1.0F});
  const ErrorReduction reduction = found.reduction.value();
  EXPECT_FLOAT_EQ(reduction.total, 1 - 22 / 18.0F);
  EXPECT_FLOAT_EQ(reduction.risk, -8 / 18.0F);
  // The three parts must add up to the total; without the risk, 2 * 2 / 18 remains, twice the sum
  // of products over that of A squared.
  EXPECT_NEAR(reduction.risk + reduction.drift + reduction.variance, reduction.total, 1e-6);
  EXPECT_FLOAT_EQ(found.correlation.value().r, 18 / std::sqrt(74.0F * 36));
  EXPECT_LT(found.correlation.value().adjusted, 0);
  EXPECT_EQ(found.ratio, -1.5F);
  EXPECT_FLOAT_EQ(found.t.value(), (3 - 2) / std::sqrt(2.0F));
  // These are not the signs of the products, which would count 2 and 2.
  EXPECT_EQ(std::pair(found.agreements, found.disagreements), std::pair(2, 1));
}

TEST(Comparison, LeavesOutWhatIsUndefined) {
  // A constant estimate has no correlation, even though 0.1 is not exact in binary. Without
  // negative products, t tests the mean of the positive ones alone.
  const Comparison agreeing = compare(std::vector{1.0F, 2.0F, 3.0F}, std::vector(3, 0.1F));
  EXPECT_FALSE(agreeing.correlation || agreeing.ratio || agreeing.negative.mean());
  EXPECT_NEAR(agreeing.t.value(), 2 * std::sqrt(3.0F), 1e-5);

  // An all-zero A would be the divisor of the reduction, and all products are 0.
  const Comparison nothing = compare(std::vector(3, 0.0F), std::vector{1.0F, 2.0F, 3.0F});
  EXPECT_FALSE(nothing.reduction || nothing.t);
}

TEST(Comparison, CriticalValuesGoOnBeyondTheirTables) {
  EXPECT_NEAR(critical_values(3).r, 0.9878, 1e-4);
  EXPECT_EQ(critical_values(72).r_two_tailed, 0.233F);
  EXPECT_EQ(critical_values(5000).t, 1.66F);
  EXPECT_EQ(critical_signs(0), std::nullopt);
  for (int signs = 50; signs <= 52; ++signs) EXPECT_EQ(critical_signs(signs), signs - 32);
}

}  // namespace
}  // namespace kez::vfy
