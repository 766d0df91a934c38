/*
 * Checks the fit of a decaying exponential with an asymptote by nexpo, and the routine fill_decay
 * that tabulates the decay. A fit can be missing altogether, or be present but not accepted, and
 * the tests keep these two outcomes apart.
 */
#include "numeric/exponential.hpp"

#include <cmath>

#include "numeric/samples.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

Values growth(int years, double exponent) {
  return tabulated(years, [=](int t) { return 10 * std::exp(-exponent * t) + 2; });
}

TEST(Exponential, RecoversAKnownCurve) {
  ScriptedConsole console;
  for (const int years : {20, 100}) {
    const auto fit = nexpo(console, growth(years, 0.05));
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->exponent, 0.05F, 1e-5F);
    EXPECT_THAT((Values{fit->amplitude, fit->asymptote}), Near({10, 2}, 0.01F));
    EXPECT_THAT(fit->curve, Near(growth(years, 0.05), 0.01F));
  }
}

TEST(Exponential, RejectsARisingSeries) {
  ScriptedConsole console;
  const auto fit = nexpo(console, tabulated(80, [](int t) { return std::sqrt(t); }));
  ASSERT_TRUE(fit);
  EXPECT_FALSE(fit->is_accepted());
  // The curve is still filled in, but as a level line.
  EXPECT_EQ(fit->curve.front(), fit->curve.back());
}

TEST(Exponential, OnlyAShortSeriesFailsAloud) {
  ScriptedConsole console;
  EXPECT_FALSE(nexpo(console, growth(19, 0.05)));
  EXPECT_FALSE(nexpo(console, growth(1000, 0.2)));
  EXPECT_FALSE(nexpo(console, tabulated(40, [](int t) { return t <= 30; })));
  // All three calls come back empty, yet the one message is for the 19 values; 20 are enough in
  // the first test.
  EXPECT_EQ(console.screen(), " >> Sbr NEXPO:  Only 19 values; exponential curve was not fit\n");
}

TEST(Exponential, DecayIsTheLibrarysToTheLastBit) {
  for (const int years : {1, 33, 500, 20000}) {
    for (const float share : noise(40, years)) {
      // Exponent times years stays within 112.5 either way. That is beyond the range of single
      // precision, so overflow to infinity and underflow to zero are compared as well.
      const float exponent = share * 225 / static_cast<float>(years);
      Values decay(years);
      fill_decay(exponent, decay);
      ASSERT_EQ(decay, tabulated(years, [=](int t) {
                  return std::exp(-exponent * static_cast<float>(t));
                }));
    }
  }
}

}  // namespace
}  // namespace kez::test
