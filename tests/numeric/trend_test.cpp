#include "numeric/trend.hpp"

#include <tuple>

#include "numeric/samples.hpp"
#include "support/scripted_console.hpp"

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

// About their means x is -1.5, -0.5, 0.5, 1.5 and y -1.5, 0.5, -0.5, 1.5: the products sum to 4 and
// either sum of squares to 5, so r = 4/5 and the slope 4/5, wherever x lies. The intercept is the
// mean of y, 2.5, less 0.8 times the mean of x, 2002.5.
TEST(Trend, RegressionIsSummedAboutTheMeansAndFailsAsCorrelDoes) {
  ScriptedConsole console;
  const SimpleRegression fit =
      regression(console, Values{2001, 2002, 2003, 2004}, Values{1, 3, 2, 4});
  EXPECT_THAT((Values{fit.correlation, fit.line.slope, fit.line.intercept}),
              Near({0.8F, 0.8F, -1599.5F}));
  for (const auto& [x, y, r] : {std::tuple{Values{1}, Values{1}, -9.0F},
                                {Values{1, 2, 3}, Values{2, 2, 2}, 0.0F},
                                {Values{5, 5}, Values{1, 2}, 0.0F}}) {
    const SimpleRegression failed = regression(console, x, y);
    EXPECT_EQ(failed.correlation, r);
    EXPECT_THAT(terms(failed.line), Near({0, 0}));
  }
  EXPECT_EQ(lines_of(console.screen()),
            (Lines{" >> Sbr CORREL:  N =     1", " >> Sbr CORREL:  Denominator = 0",
                   " >> Sbr CORREL:  Denominator = 0"}));
}

}  // namespace
}  // namespace kez::test
