/*
 * Checks the smoothing spline from two sides: the curve that a fit gives, and the printed table of
 * the variance that indices hold at each wavelength. A fit takes a series, a wavelength and the
 * share of such a wave that the curve keeps, and rings the console's bell where it can give no
 * more than the mean. The one-call form is the reference for a `Spline` that is kept for many
 * series.
 */
#include "numeric/spline.hpp"

#include <cmath>
#include <numbers>

#include "numeric/samples.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Spline, KeepsTheStatedShareOfItsWave) {
  ScriptedConsole console;
  for (const float wavelength : {8.0F, 32.0F, 100.0F}) {
    const double frequency = 2 * std::numbers::pi / static_cast<double>(wavelength);
    // The crest of 1 lies at t = 801, the middle of the 1601 points, so the curve's value there is
    // itself the share kept.
    const Values wave = tabulated(1601, [=](int t) { return std::cos(frequency * (t - 801)); });
    for (const float response : {0.1F, 0.5F, 0.9F}) {
      EXPECT_NEAR(spline(console, wave, wavelength, response)[800], response, 1e-4F);
    }
  }
}

TEST(Spline, KeepsALineAndAtItsStiffestIsOne) {
  ScriptedConsole console;
  const Values line = {1, 2, 3, 4, 5};
  EXPECT_EQ(spline(console, line, 32, 0.5F), line);
  // A response of 0 leaves the least-squares line: slope 4/5 about the means 2.5 and 2.5, so 2.5 -
  // 1.2 = 1.3 comes first.
  EXPECT_THAT(spline(console, Values{1, 3, 2, 4}, 10, 0), Near({1.3F, 2.1F, 2.9F, 3.7F}, 1e-6F));
  EXPECT_EQ(console.screen(), "");
}

TEST(Spline, FallsBackToTheMeanWithABell) {
  ScriptedConsole console;
  const Values values = {1, 2, 3, 6};
  // Three values are too few for a curve. The other calls fail on a wavelength of 0, a response of
  // 1 or below 0, and an empty series, which stays empty but still rings.
  EXPECT_EQ(spline(console, Values{1, 2, 6}, 32, 0.5F), Values(3, 3));
  EXPECT_EQ(spline(console, values, 0, 0.5F), Values(4, 3));
  EXPECT_EQ(spline(console, values, 32, 1), Values(4, 3));
  EXPECT_EQ(spline(console, values, 32, -1), Values(4, 3));
  EXPECT_EQ(spline(console, {}, 32, 0.5F), Values{});
  const std::string screen = console.screen();
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\a'), 5);
}

// A kept spline must not let one series change the curve of the next: the factor that it keeps is
// longer or shorter than the next series needs, settled (at 32 years) or not yet (at 100,000).
TEST(Spline, KeptForSeriesAfterSeriesGivesTheCurvesOfAFreshOne) {
  ScriptedConsole console;
  for (const float wavelength : {32.0F, 1e5F}) {
    Spline kept(wavelength, 0.5F);
    for (int seed = 1; const int years : {30, 400, 5, 3, 200, 1000, 12, 4}) {
      const Values values = noise(years, seed++);
      EXPECT_EQ(kept.fit(console, values), spline(console, values, wavelength, 0.5F))
          << wavelength << " " << years;
    }
  }
}

TEST(Spline, VarianceTableOnTheScreen) {
  ScriptedConsole console({""});
  splvar(console, 100, 0.5F);
  const Lines lines = lines_of(console.screen());
  ASSERT_EQ(lines.size(), 11U);
  EXPECT_EQ(lines[2],
            "          indices contain  50.00% of variance at wavelength of  100.00 years");
  // The figures lie close to a share of 1 / (1 + (w / 100)^4): 99% near w = 31.7, 75% near 76 and
  // 1% near 315.4.
  EXPECT_THAT(lines[4], testing::MatchesRegex(" {9}31.69 {6}99.0% {9}75.9. {6}75.0% .* 20.0%"));
  EXPECT_THAT(lines[6], testing::HasSubstr("100.00      50.0%"));
  EXPECT_THAT(lines[8], testing::EndsWith("315.43       1.0%"));
  EXPECT_THAT(lines[10], testing::HasSubstr("<CR> to continue"));
}

TEST(Spline, VarianceTableInAReport) {
  ScriptedConsole console;
  Console& report = console;
  splvar(50, 2, report);  // no spline leaves twice the variance
  splvar(50, 0.9F, report);
  const Lines lines = lines_of(console.screen());
  ASSERT_EQ(lines.size(), 5U);
  // After a label of 11 characters each column takes 8. At 90% the wavelength is the 50 asked for,
  // and at 50% it is 50 times the fourth root of 9, or 86.6.
  EXPECT_NEAR(std::stof(lines[2].substr(11 + 3 * 8, 8)), 50, 0.05F);
  EXPECT_NEAR(std::stof(lines[2].substr(11 + 7 * 8, 8)), 86.6F, 0.1F);
  EXPECT_THAT(lines[3], testing::StartsWith(" Variance     99.0%   97.5%"));
}

}  // namespace
}  // namespace kez::test
