#include "ringwidth/variance_stabilisation.hpp"

#include <gmock/gmock.h>

#include <vector>

#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Varsta, BringsGrowingSwingsToOneAmplitude) {
  // Swings of +a and -a about 5, where a grows evenly from 1 to 3: the mean of a² is 13/3.
  std::vector<float> values;
  for (int i = 0; i < 400; ++i) values.push_back(5 + (i % 2 == 0 ? 1 : -1) * (1 + i / 200.0F));
  for (const int rigidity : {32, -10}) {
    ScriptedConsole console;
    std::vector<float> stabilised = values;
    varsta(console, stabilised, rigidity);
    for (int i = 0; i < 400; ++i) EXPECT_NEAR(stabilised[i], i % 2 == 0 ? 7.08 : 2.92, 0.02) << i;
  }
}

TEST(Varsta, LeavesAConstantSeriesAsItIs) {
  ScriptedConsole console;
  std::vector<float> values(8, 2.0F);
  varsta(console, values, 32);
  EXPECT_THAT(values, testing::Each(2.0F));
}

}  // namespace
}  // namespace kez::test
