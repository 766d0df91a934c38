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
  EXPECT_GT(correl(console, values, original), 0.5);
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
