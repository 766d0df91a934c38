/*
 * Checks the transforms that change a series in place: standardising, logarithms and division by a
 * curve, with the messages for series that need special treatment.
 */
#include "numeric/transforms.hpp"

#include "numeric/samples.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Transforms, Standardising) {
  ScriptedConsole console;
  Values values = {1, 2, 3};
  EXPECT_EQ(normts(console, values, 1).mean, 2);
  EXPECT_EQ(values, (Values{-1, 0, 1}));
  // The values are now -1, 0, 1. Without the last argument the divisor is n, not n - 1: sqrt(2 /
  // 3) = 0.8165.
  EXPECT_NEAR(normts(console, values).deviation, 0.8165F, 1e-4F);
  // Without spread the values become 0 and the bell rings; a single value stays as it is.
  values = {4, 4};
  normts(console, values);
  EXPECT_EQ(values, (Values{0, 0}));
  values = {5};
  EXPECT_EQ(normts(console, values).mean, 5);
  EXPECT_EQ(values, Values{5});
  EXPECT_THAT(
      console.screen(),
      testing::MatchesRegex(" >> Sbr NORMTS: Std dev = 0\\..*\a.* >> Sbr NORMTS:  N =    1\n"));
}

TEST(Transforms, LogarithmStartsFromZero) {
  for (Values values : {Values{0, 1, 2, 3}, Values{-1, 0, 1, 2}}) {
    // The least value is first moved to 0. The results are then ln(1 + x / 1.5), where 1.5 is the
    // mean of 0, 1, 2, 3; a factor of 0 gives ln(1 + x).
    logtr(values, 1);
    EXPECT_THAT(values, Near({0, 0.511F, 0.847F, 1.099F}));
  }
  Values values = {0, 1};
  logtr(values, 0);
  EXPECT_THAT(values, Near({0, 0.693F}));
}

TEST(Transforms, DivisionLiftsACurveThatReachesZero) {
  ScriptedConsole console;
  Values values = {4, 1, 0.125F};
  divser(console, values, Values{2, 1, 0.125F});
  EXPECT_EQ(values, (Values{2, 1, 1}));
  // Adding 0.75 to both arrays lifts the curve's lowest point to 0.25, so the last quotient is
  // 1.75 / 0.25 = 7. The curve before stayed above 0 and was left alone.
  divser(console, values, Values{2, 1, -0.5F});
  EXPECT_EQ(values, (Values{1, 1, 7}));
  EXPECT_EQ(console.screen(), " >> Sbr DIVSER: Constant       0.750 added temporarily to arrays\n");
}

}  // namespace
}  // namespace kez::test
