#include "numeric/trend.hpp"

#include "numeric/samples.hpp"

namespace kez::test {
namespace {

Values terms(const StraightLine& line) {
  return {line.slope, line.intercept};
}

TEST(Trend, SkipsAndReplacesAbsentRingCodes) {
  Values values = {1, 2, -600, 4};
  EXPECT_THAT(trend(values).fitted, Near({1, 2, 3, 4}));
  EXPECT_EQ(values, (Values{1, 2, -0.01F, 4}));
  EXPECT_THAT(terms(trend_line(Values{-512, -510})), Near({2, -514}));
}

TEST(Trend, IsLevelWherePointsFixNoSlope) {
  EXPECT_THAT(terms(trend2(Values{0, 1, 3}, Values{1, 3, 7})), Near({2, 1}));
  EXPECT_THAT(terms(trend2(Values{2, 2}, Values{1, 5})), Near({0, 3}));
  EXPECT_THAT(terms(trend2({}, {})), Near({0, 0}));
  EXPECT_THAT(terms(trend_line(Values{-600, 5})), Near({0, 5}));
}

}  // namespace
}  // namespace kez::test
