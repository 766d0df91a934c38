/*
 * Feeds the numeric routines with samples that are empty, tiny, constant, huge or not finite. One
 * helper calls the routines in turn and asks for little more than the right lengths and finite
 * results, since the main point is that each call returns. A separate test looks at constant
 * series, where rounding of the mean could pass for spread.
 */
#include <cmath>
#include <limits>

#include "numeric/autoregression.hpp"
#include "numeric/biweight.hpp"
#include "numeric/correlation.hpp"
#include "numeric/exponential.hpp"
#include "numeric/samples.hpp"
#include "numeric/sorting.hpp"
#include "numeric/spline.hpp"
#include "numeric/statistics.hpp"
#include "numeric/transforms.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

void put_through_every_routine(const Values& values) {
  ScriptedConsole console;
  EXPECT_EQ(stat2(console, values).count, length(values));
  EXPECT_EQ(spline(console, values, 32, 0.5F).size(), values.size());
  EXPECT_EQ(mempr(values).residuals.size(), values.size());
  EXPECT_TRUE(std::isfinite(correl(console, values, values)));
  // No fit is a valid outcome, but a curve that is given must end in a finite value.
  if (const auto fit = nexpo(console, values)) {
    EXPECT_TRUE(std::isfinite(fit->curve.back()));
  }
  Values copy = values;
  std::vector<int> companions(values.size());
  rankri(copy, companions);
  // These routines may change their argument, so each call starts from a fresh copy of the values.
  biwgt(copy = values);
  normts(console, copy = values);
  logtr(copy = values, 1);
  divser(console, copy = values, values);
}

TEST(HostileInput, RoundingGivesAConstantSeriesNoSpread) {
  ScriptedConsole console;
  // The value 1.23 has no exact binary form, so the sum of 137 of them is rounded and the mean may
  // differ from the value in its last bit.
  Values values(137, 1.23F);
  EXPECT_EQ(correlation(values, Values(137, 7.77F)), std::nullopt);
  EXPECT_EQ(stat1(values).deviation, 0);
  const Statistics statistics = stat2(console, values);
  EXPECT_EQ(statistics.skewness, 0);
  EXPECT_EQ(statistics.autocorrelations[0], 0);
  EXPECT_EQ(normts(console, values).deviation, 0);
  EXPECT_EQ(values, Values(137, 0.0F));
}

// The sanitized build makes the most of this.
TEST(HostileInput, EveryNumericRoutineComesToAnEnd) {
  using Limits = std::numeric_limits<float>;
  for (const int count : {0, 1, 2, 3, 4, 7, 60}) {
    // The list has a subnormal number, and 1e38, whose square is already too large for single
    // precision.
    for (const float odd :
         {0.0F, 0.1F, 1e-40F, -1e38F, 1e38F, Limits::infinity(), Limits::quiet_NaN()}) {
      put_through_every_routine(Values(count, odd));
      // The odd value stands at positions 3, 6, 9 and so on, among ordinary numbers.
      put_through_every_routine(
          tabulated(count, [=](int t) { return t % 3 == 0 ? odd : static_cast<float>(t); }));
    }
  }
}

}  // namespace
}  // namespace kez::test
