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
// mean of y, 2.5, less 0.8 times the mean of x, 2002.5. What the line leaves of y is its departure
// less 0.8 times that of x: -1.5 + 1.2, 0.5 + 0.4, -0.5 - 0.4 and 1.5 - 1.2, to a few units of the
// seventh decimal, which a line at such x in single precision would not keep.
TEST(Trend, RegressionIsSummedAboutTheMeans) {
  ScriptedConsole console;
  const Values x = {2001, 2002, 2003, 2004};
  const Values y = {1, 3, 2, 4};
  const auto [fit, residuals] = regression_residuals(console, x, y);
  EXPECT_THAT((Values{fit.correlation, fit.line.slope, fit.line.intercept}),
              Near({0.8F, 0.8F, -1599.5F}));
  EXPECT_THAT(residuals, Near({-0.3F, 0.9F, -0.9F, 0.3F}, 1e-6F));
  EXPECT_EQ(console.screen(), "");
}

// The correlation fails as `correl` does, with its messages; the line is still what the header
// says: level at the mean of y where x does not vary, and the slope that the points fix where only
// the denominator of the correlation is too small.
TEST(Trend, RegressionWhoseCorrelationFailsKeepsItsLine) {
  ScriptedConsole console;
  for (const auto& [x, y, r, line, left] :
       {std::tuple{Values{}, Values{}, -9.0F, Values{0, 0}, Values{}},
        {Values{1}, Values{4}, -9.0F, Values{0, 4}, Values{0}},
        {Values{5, 5}, Values{1, 2}, 0.0F, Values{0, 1.5F}, Values{-0.5F, 0.5F}},
        {Values{1, 2, 3}, Values{2, 2, 2}, 0.0F, Values{0, 2}, Values{0, 0, 0}},
        {Values{0, 1e-5F}, Values{0, 1e-5F}, 0.0F, Values{1, 0}, Values{0, 0}}}) {
    const auto [failed, residuals] = regression_residuals(console, x, y);
    EXPECT_EQ(failed.correlation, r);
    EXPECT_THAT(terms(failed.line), Near(line, 1e-6F));
    EXPECT_THAT(residuals, Near(left, 1e-6F));
  }
  EXPECT_EQ(lines_of(console.screen()),
            (Lines{" >> Sbr CORREL:  N =     0", " >> Sbr CORREL:  N =     1",
                   " >> Sbr CORREL:  Denominator = 0", " >> Sbr CORREL:  Denominator = 0",
                   " >> Sbr CORREL:  Denominator = 0"}));
}

}  // namespace
}  // namespace kez::test
