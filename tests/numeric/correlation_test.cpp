/*
 * Checks correlation and congruence on tiny samples, then holds the two fast forms, sliding and
 * panel, to the results of the plain correlation. Those comparisons are exact, so a faster sum
 * that rounds differently fails.
 */
#include "numeric/correlation.hpp"

#include "numeric/samples.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Correlation, ValuesAndFailures) {
  ScriptedConsole console;
  const Values x = {1, 2, 3};
  // Deviations -1, 0, 1 and -1, 1, 0 give 1 / 2. Congruence leaves the means in: (1 + 6 + 6) / 14.
  EXPECT_NEAR(correl(console, x, Values{1, 3, 2}), 0.5F, 1e-6F);
  EXPECT_NEAR(congru(console, x, Values{1, 3, 2}), 13.0F / 14, 1e-6F);
  // Too few values give -9 and a zero denominator gives 0, each with a message.
  EXPECT_EQ(correl(console, Values{1}, Values{1}), -9);
  EXPECT_EQ(correl(console, x, Values{2, 2, 2}), 0);
  EXPECT_EQ(congru(console, {}, {}), -9);
  EXPECT_EQ(congru(console, x, Values{0, 0, 0}), 0);
  EXPECT_EQ(lines_of(console.screen()),
            (Lines{" >> Sbr CORREL:  N =     1", " >> Sbr CORREL:  Denominator = 0",
                   " >> Sbr CONGRU:  N =     0", " >> Sbr CONGRU:  Denominator = 0"}));
}

TEST(Correlation, SlidingGivesTheSameBitsAtEveryPosition) {
  Values master = noise(150);
  for (float& value : master) value += 1;
  // The run of 52 zeros makes the 50-year windows at 40, 41 and 42 constant, and these have no
  // correlation.
  std::fill_n(master.begin() + 40, 52, 0.0F);
  // A segment of 151 years is longer than the master, so the expected list is empty.
  for (const int years : {1, 2, 50, 150, 151}) {
    const Values segment = noise(years, 7);
    std::vector<Correlation> expected;
    for (int k = 0; k + years <= 150; ++k) {
      expected.push_back(correlation(std::span(master).subspan(k, years), segment));
    }
    EXPECT_EQ(sliding_correlations(master, segment), expected) << years;
  }
  EXPECT_FALSE(sliding_correlations(master, noise(50))[41]);
}

TEST(Correlation, APanelGivesTheSameBitsForEverySeries) {
  std::vector<Values> all = {Values(60, 2)};
  for (int seed = 1; seed <= 10; ++seed) all.push_back(noise(60, seed));
  for (float& value : all[3]) value += 5;
  for (const Values& x : all) {
    std::vector<Correlation> expected;
    for (const Values& y : all) expected.push_back(correlation(x, y));
    EXPECT_EQ(CorrelationPanel(all).correlations_with(x), expected);
  }
}

}  // namespace
}  // namespace kez::test
