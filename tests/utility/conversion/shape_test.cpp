#include "utility/conversion/shape.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "numeric/correlation.hpp"
#include "numeric/statistics.hpp"
#include "platform/random.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Sku, RemovesAStrongSkewAndKeepsMeanAndDirection) {
  int seed = 1;
  std::vector<float> original(300);
  for (float& value : original) value = std::exp(2 * (ran(seed) + ran(seed) + ran(seed)) - 3);
  ScriptedConsole console;
  std::vector<float> values = original;
  ASSERT_TRUE(conversion::sku(console, values));
  const Moments moments = stat3(values);
  EXPECT_NEAR(moments.skewness, 0, 0.0004);
  EXPECT_NEAR(moments.kurtosis, 0, 0.0004);
  EXPECT_NEAR(moments.mean, stat3(original).mean, 0.001);
  EXPECT_NEAR(moments.deviation, stat3(original).deviation, 0.001);
  EXPECT_GT(correl(console, values, original), 0.5);
}

TEST(Sku, KeepsTheMeanAndTheDeviationOfAShortSeriesPassAfterPass) {
  // A short series takes many passes, and none of them may widen its spread. The passes cannot be
  // watched from outside, but each leads on from the one before: the values are where the 25
  // passes of `sku` in tests/support/reference_arithmetic.py lead (fmt_figures.py prints them),
  // and that one checks at every pass that the mean and the deviation are kept. A pass that moved
  // them leads elsewhere.
  const std::vector<float> original = {2.1F, 3.3F, 3.5F, 4.4F, 3.6F, 2.5F, 3.0F, 0.7F,
                                       1.9F, 1.6F, 0.9F, 2.6F, 2.0F, 8.0F, 2.7F, 2.6F};
  ScriptedConsole console;
  std::vector<float> values = original;
  EXPECT_TRUE(conversion::sku(console, values));
  EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(2e-4F),
                                         {1.9257F, 4.4611F, 4.5843F, 4.9221F, 4.6353F, 2.4149F,
                                          4.1553F, 0.0207F, 1.6718F, 1.2791F, 0.3092F, 2.5323F,
                                          1.7995F, 5.5116F, 2.6448F, 2.5323F}));
  const Moments before = stat3(original);
  const Moments after = stat3(values);
  EXPECT_NEAR(after.mean, before.mean, 1e-4);
  EXPECT_NEAR(after.deviation, before.deviation, 1e-4);
}

TEST(Sku, GivesUpOnTwoLevelsWhichNoPowerChanges) {
  const std::vector<float> original = {1, 1, 1, 1, 1, 1, 1, 5};
  ScriptedConsole console;
  std::vector<float> values = original;
  EXPECT_FALSE(conversion::sku(console, values));
  EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.001F), original));
}

}  // namespace
}  // namespace kez::test
