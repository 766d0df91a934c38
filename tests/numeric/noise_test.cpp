/*
 * Checks that the noise generators use up the seed draw by draw and give the stated mean and
 * spread.
 */
#include "numeric/noise.hpp"

#include "numeric/samples.hpp"
#include "numeric/sums.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Noise, FollowsTheSeedAndHasTheStatedSpread) {
  int seed = 3;
  int twin = 3;
  EXPECT_EQ(azara(-1, seed), Values{});
  EXPECT_EQ(azara(2, seed), (Values{ran(twin), ran(twin)}));

  ScriptedConsole console;
  const Sums sums = sums_of(ruido(console, 100, seed, 3, 2));
  EXPECT_THAT((Values{sums.mean(), sums.squares / 100}), Near({0, 4}));
  // The 100 values of ruido took 300 draws, so the twin has to catch up.
  azara(300, twin);
  EXPECT_EQ(seed, twin);
}

}  // namespace
}  // namespace kez::test
