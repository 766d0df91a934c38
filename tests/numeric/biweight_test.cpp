#include "numeric/biweight.hpp"

#include "numeric/samples.hpp"

namespace kez::test {
namespace {

Values figures(Values sample, MeanKind kind = MeanKind::biweight) {
  const RobustMean result = biwgt(sample, kind);
  EXPECT_TRUE(std::is_sorted(sample.rbegin(), sample.rend()));
  return {result.mean, result.deviation, result.error, static_cast<float>(result.iterations)};
}

TEST(Biweight, SamplesThatAreNotWeighed) {
  EXPECT_THAT(figures({1, 2, 3, 4, 10}, MeanKind::arithmetic), Near({4, 3.536F, 1.581F, 0}));
  EXPECT_THAT(figures({1, 2, 3, 4, 10}), Near({3, 1.5F, 0.671F, 0}));
  // Distances from the median 3 of 5, 1, 1, 2, and of 6, 0, 0, 1, 1: their medians are 1.5 and 1.
  EXPECT_THAT(figures({1, 2, 4, 8}), Near({3, 2.25F, 1.125F, 0}));
  EXPECT_THAT(figures({2, 9, 3, 2, 3}), Near({3, 1.5F, 0.671F, 0}));
  EXPECT_THAT(figures({0, 0, 3}), Near({1, 1.732F, 1, 0}));
  EXPECT_THAT(figures({1, 1, 4}), Near({1, 1.732F, 1, 0}));
  EXPECT_THAT(figures({7}), Near({7, 0, 0, 0}));
  EXPECT_THAT(figures({}), Near({0, 0, 0, 0}));
}

// By hand: the scale is 1, so four values have u^2 = 1/81; T = 5.7068 and Q = 3.8061.
TEST(Biweight, IgnoresWildValues) {
  EXPECT_THAT(figures({4, 4, 5, 5, 6, 6, 90, -70}), Near({5, 1.0647F, 0.3764F, 1}));
  Values lopsided = {1, 2, 3, 4, 5, 6, 100};
  const RobustMean result = biwgt(lopsided);
  EXPECT_NEAR(result.mean, 3.5F, 1e-3F);
  EXPECT_GT(result.percent, 99);
}

}  // namespace
}  // namespace kez::test
