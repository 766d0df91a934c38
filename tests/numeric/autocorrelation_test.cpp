#include "numeric/autocorrelation.hpp"

#include "numeric/samples.hpp"
#include "numeric/sums.hpp"

namespace kez::test {
namespace {

TEST(Autocorrelation, EveryLagIsThePlainSum) {
  const Values x = noise(50);
  const float mean = mean_of(x);
  EXPECT_EQ(ftauto(x, 60).covariances, tabulated(60, [&](int lag) {
              float sum = 0;
              for (int t = 0; t + lag < 50; ++t) sum += (x[t + lag] - mean) * (x[t] - mean);
              return sum / 50;
            }));
}

// For x(t) = 0.5 x(t - 1) + 0.3 x(t - 2) + noise, r(1) is 0.5 / (1 - 0.3).
TEST(Autocorrelation, PartialsEndAtTheOrderOfTheProcess) {
  Values x = noise(20000);
  for (std::size_t t = 2; t < x.size(); ++t) x[t] += 0.5F * x[t - 1] + 0.3F * x[t - 2];
  EXPECT_THAT(ftauto(x, 6).partials, Near({0.714F, 0.3F, 0, 0, 0, 0}, 0.025F));
  // The first partials are the same to the bit when fewer are asked for, and no more are given.
  const Values all = ftauto(x, 25).partials;
  EXPECT_EQ(ftauto(x, 25, 3).partials, Values(all.begin(), all.begin() + 3));
  EXPECT_EQ(ftauto(x, 2, 10).partials, Values(all.begin(), all.begin() + 2));
  EXPECT_TRUE(ftauto(x, 25, 0).partials.empty());
}

}  // namespace
}  // namespace kez::test
