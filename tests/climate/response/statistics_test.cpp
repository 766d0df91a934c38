/*
 * Checks the numerical functions behind the response function against table values, closed forms
 * and small samples worked by hand. They are called directly, without files or a dialogue, so a
 * failure here points at the arithmetic rather than at input or layout.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "climate/response/response_function.hpp"
#include "climate/response/significance.hpp"

namespace kez::res {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(ResStatistics, AgreeWithTheTables) {
  EXPECT_NEAR(student_95(1), 12.7062, 2e-4);
  EXPECT_NEAR(student_95(10), 2.2281, 2e-4);
  EXPECT_NEAR(fval(5, 50, 2.40F), 0.05, 1e-3);
  // The lower tail follows from the upper one: with equal degrees of freedom, 1 / F has the same
  // distribution as F.
  EXPECT_NEAR(fval(10, 10, 1 / 2.978F), 0.95, 1e-3);
  EXPECT_NEAR(conlim(0, 50).upper, 0.2784, 1e-4);
  // Fisher's z normally has the error 1 / root(n - 3). For a count too small for that, the
  // half-width stays at 1.96 instead of becoming undefined.
  EXPECT_NEAR(conlim(0.5F, -3).lower, std::tanh(std::atanh(0.5) - 1.96), 1e-5);
  // The z of -1 is infinite, yet the limit must come back as -1.
  EXPECT_EQ(conlim(-1, 50).upper, -1);
}

TEST(ResStatistics, DiagonalisesToTheClosedForm) {
  // With r beside the diagonal, the eigenvalues are 1 + 2 r cos(k pi / (n + 1)).
  constexpr int kOrder = 35;
  // With r = 0 all 35 eigenvalues coincide. With 0.4 they differ, and must come in descending
  // order to match the cosine.
  for (const float r : {0.0F, 0.4F}) {
    Matrix matrix(kOrder, kOrder);
    for (int i = 0; i < kOrder; ++i) matrix(i, i) = 1;
    for (int i = 1; i < kOrder; ++i) matrix(i, i - 1) = matrix(i - 1, i) = r;
    const Eigensystem eigen = diagonalise(matrix);
    for (int k = 0; k < kOrder; ++k) {
      EXPECT_NEAR(eigen.values[k], 1 + 2 * double{r} * std::cos((k + 1) * M_PI / (kOrder + 1)),
                  1e-5);
      // This is the first row of A v = lambda v, which ties each vector to its own value.
      EXPECT_NEAR(eigen.vectors(0, k) + r * eigen.vectors(1, k),
                  eigen.values[k] * eigen.vectors(0, k), 1e-5);
    }
  }
}

TEST(ResStatistics, RetainsAndSelectsComponentsAtTheBounds) {
  DataMatrix data = {.years = {1, 1}, .values = Matrix(1, 5, 1)};
  const Components components = {.eigen = {.values = {2, 1, 0.5F, 0.5F}},
                                 .scores = Matrix(1, 4, 1)};
  const auto retained = [&](float percent) {
    return length(first_regression(data, components, percent).regressors);
  };
  // At 0 percent, components stay while the running product of eigenvalues is at least 1: 2 * 1 *
  // 0.5 = 1 keeps the third.
  EXPECT_EQ(retained(0), 3);  // the product is exactly 1
  EXPECT_EQ(retained(74), 2);
  // Two components explain exactly 3 of 4, which is not enough at 75; the share has to exceed the
  // percentage.
  EXPECT_EQ(retained(75), 3);
  EXPECT_EQ(retained(100), 4);

  // The standard error is the root of 0.4375 / 7, a quarter.
  const ComponentRegression first = {11, {{0, 0.25F}, {1, -0.5F}, {2, 0.5F}}, 0.5625F};
  const auto is = [](int k) { return Field(&Regressor::component, k); };
  // The order is by absolute size, and equal sizes keep their original order.
  EXPECT_THAT(first.ranked(), ElementsAre(is(1), is(2), is(0)));
  EXPECT_THAT(second_regression(first, 2).regressors, ElementsAre(is(1), is(2)));
  // The two explain 0.5, so F = (0.5 / 2) / (0.5 / (11 - 2 - 1)) = 4.
  EXPECT_EQ(second_regression(first, 2).f_value(), 4);
}

TEST(ResStatistics, TestsAnEstimate) {
  // Products 2, 4, -1, 0, -3; residuals -1, 0, -2, -1, 4.
  const Estimate estimate = restt(std::vector<float>{1, 2, -1, 0, 3}, {2, 2, 1, 1, -1});
  EXPECT_EQ(estimate.agreements, 1);
  EXPECT_EQ(estimate.disagreements, 1);
  EXPECT_EQ(estimate.negative_products, 2);
  EXPECT_FLOAT_EQ(estimate.product_means_t, 1 / std::sqrt(2.0F));
  // The squared steps between residuals are 1 + 4 + 1 + 25 = 31, and the squared residuals sum to
  // 22.
  EXPECT_FLOAT_EQ(estimate.durbin_watson, 31.0F / 22);
}

TEST(ResStatistics, DrawsTheBarFromTheMiddle) {
  // Thirty columns stand for a correlation of 1, so 0.5 fills 15 with the label's last character,
  // beside its first character at zero.
  EXPECT_EQ(trimmed(correlation_bar(0.5F, "AUG T")),
            std::string(30, ' ') + "A" + std::string(15, 'T'));
  EXPECT_EQ(trimmed(correlation_bar(-1, "CRN-2")), std::string(30, '2') + "C");
}

}  // namespace
}  // namespace kez::res
