/*
 * Tests the fitting of autoregressive models by mempr and the prewhitening by armod. Simulated
 * processes show that known coefficients and shocks come back within a tolerance, and a sample of
 * four values is worked by hand. The rest deals with the choice of the order and with data that
 * allow no model or only a short one.
 */
#include "numeric/autoregression.hpp"

#include "numeric/samples.hpp"

namespace kez::test {
namespace {

using Rule = OrderChoice::Rule;

TEST(Autoregression, RecoversAKnownProcessAndItsNoise) {
  const Values shocks = noise(20000);
  Values x = shocks;
  for (std::size_t t = 3; t < x.size(); ++t)
    x[t] += 0.6F * x[t - 1] - 0.4F * x[t - 2] + 0.3F * x[t - 3];
  const ArModel model = mempr(x, {Rule::fixed, 3});
  EXPECT_THAT(model.coefficients, Near({0.6F, -0.4F, 0.3F}, 0.02F));
  EXPECT_THAT(model.residuals, Near(shocks, 0.04F));
  // There is one criterion for each order from 0 to 3.
  EXPECT_EQ(model.criteria.size(), 4U);
  EXPECT_GE(mempr(x).order(), 3);
  // The order asked for is an upper bound: here 15 comes down to 10.
  EXPECT_EQ(mempr(x, {Rule::fixed, 15}).order(), 10);
}

// By hand: about the mean 3 the pairs give 2 * 2 / 15 as the coefficient, and the variance is 3.5.
TEST(Autoregression, WorkedExample) {
  Values values = {1, 2, 3, 6};
  const ArModel model = mempr(values, {Rule::fixed, 1});
  EXPECT_THAT(model.coefficients, Near({4.0F / 15}));
  EXPECT_THAT(model.residuals, Near({-2, -0.4667F, 0.2667F, 3}));
  EXPECT_THAT(model.criteria, Near({7.011F, 8.716F}));
  EXPECT_NEAR(model.percent_explained, 7.111F, 1e-3F);
  EXPECT_NEAR(model.autocovariances[2], 3.5F * 16 / 225, 1e-5F);
  // The criteria are 4 ln 3.5 + 2 = 7.011 for order 0 and 4 ln 3.2511 + 4 = 8.716 for order 1, so
  // the overall minimum is at 0.
  EXPECT_EQ(mempr(values, {Rule::overall_minimum, 1}).order(), 0);
  EXPECT_EQ(armod(values), 1);
  // The first value is dropped, and the other residuals come back raised by 1: -0.4667 becomes
  // 0.5333.
  EXPECT_THAT(values, Near({0.5333F, 1.2667F, 4}));
}

TEST(Autoregression, FirstMinimumStopsShortOfALaterOne) {
  Values x = noise(400, 5);
  EXPECT_EQ(mempr(x).order(), 1);
  // Only lag 5 carries any dependence, so the criterion can turn upwards before it gets there.
  for (std::size_t t = 5; t < x.size(); ++t) x[t] += 0.4F * x[t - 5];
  EXPECT_LT(mempr(x).order(), 5);
  EXPECT_GE(mempr(x, {Rule::overall_minimum}).order(), 5);
}

TEST(Autoregression, OrdersEndWhereTheDataDo) {
  // A constant series has no model, whether or not its mean is exact in single precision.
  for (const float value : {2.0F, 1.7F, 0.1F, -123.456F}) {
    for (const int years : {9, 30, 1000}) {
      const ArModel model = mempr(Values(years, value));
      EXPECT_EQ(model.order(), 0) << years << " values of " << value;
      EXPECT_EQ(model.residuals, Values(years, 0)) << years << " values of " << value;
    }
  }
  // About the mean 2 each value is the last one with its sign changed, so the coefficient is -1
  // and nothing is left after the first residual.
  EXPECT_EQ(mempr(Values{1, 3, 1, 3}).residuals, (Values{-1, 0, 0, 0}));
  EXPECT_LE(mempr(Values{1, 5, 2}, {Rule::fixed, 9}).order(), 2);
}

}  // namespace
}  // namespace kez::test
