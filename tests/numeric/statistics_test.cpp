/*
 * Checks the descriptive statistics of a series and their printed forms against figures that can
 * be worked by hand. `stat1` gives the short description, `stat3` the moments alone, and `stat2`
 * adds the autocorrelations and the portmanteau test. The result of `stat2` goes with a first year
 * to the block or to the one-line form, which both derive the last year from the count.
 */
#include "numeric/statistics.hpp"

#include "numeric/samples.hpp"
#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Statistics, ShortDescription) {
  const auto figures = [](const Values& values) {
    const Summary s = stat1(values);
    return Values{s.mean, s.minimum, s.maximum, s.sensitivity, s.deviation};
  };
  // Sensitivity is the mean of each step over the mean of its two values: 1 / 1.5 and 2 / 3 are
  // both 0.667. The deviation divides by n - 1: the root of 4.667 / 2 is 1.528.
  EXPECT_THAT(figures({1, 2, 4}), Near({2.333F, 1, 4, 0.667F, 1.528F}));
  // A pair of zeros adds nothing but still counts, so sensitivity is (0 + 3 / 1.5) / 2 = 1.
  EXPECT_THAT(figures({0, 0, 3}), Near({1, 0, 3, 1, 1.732F}));
  // With a negative value in the series the sensitivity is given as 0.
  EXPECT_THAT(figures({-1, 2, 5}), Near({2, -1, 5, 0, 3}));
  EXPECT_THAT(figures({7}), Near({7, 7, 7, 0, 0}));
  EXPECT_THAT(figures({}), Near({0, 0, 0, 0, 0}));
}

// By hand: the departures are -3, -2, -1, 0, 6, and their powers sum to 50, 180 and 1394. So r(1)
// is 8 / 50 and Q is 35 r(1)^2 / 4, whose lower tail by Paulson's approximation is 0.3587.
TEST(Statistics, LineAndBlockOfAWorkedExample) {
  ScriptedConsole console;
  const Statistics s = stat2(console, Values{1, 2, 3, 4, 10});
  write_statistics(s, 1850, console);
  const std::string zeros =
      "   0.000   0.000   0.000   0.000   0.000   0.000   0.000   0.000   0.000";
  const Lines block = lines_of(console.screen());
  ASSERT_EQ(block.size(), 9U);
  EXPECT_EQ(block[1],
            " Time span  1850  1854     5 years  Mean    4.000  Median    3.000"
            "  Range    1.000   10.000  Mean sens    0.552");
  EXPECT_EQ(block[2],
            " Variance   12.500  Std dev    3.536  Coef of variation    0.884"
            "  Skewness    4.582  Kurtosis   14.425");
  // Five values allow 5 / 4 = 1 lag, and the lags beyond it print as zero.
  EXPECT_EQ(block[4], " Autocorrelations, lags 1 to 10:    0.160" + zeros);
  // The first limit is 2 / sqrt(5) = 0.894; the second widens it by sqrt(1 + 2 r(1)^2), to 0.917.
  EXPECT_THAT(block[5], testing::StartsWith(" Approx 95 pct confidence limits:   0.894   0.917"));
  EXPECT_EQ(block[7], " Partial autocorrelations:          0.160" + zeros);
  EXPECT_THAT(block[8],
              testing::StartsWith(" Ljung-Box Portmanteau Q     0.2240  DF   1  Prob 0.3"));
  EXPECT_EQ(trimmed(statistics_line(s, 1850)),
            "                1850  1854     5  4.000  3.000  0.552  3.536  4.582 14.425 40.0000"
            "  0.16  0.00  0.00  0.359");
}

TEST(Statistics, TestUsesAQuarterOfTheLagsLessThoseFitted) {
  ScriptedConsole console;
  // 39 / 4 gives 9 lags. For 500 values the lags stop at 25, which less 2 fitted terms leaves 23.
  // Where the fitted terms use up all the lags, as 9 or 12 of 9 do, the probability is 1.
  EXPECT_EQ(stat2(console, noise(39)).portmanteau.degrees_of_freedom, 9);
  EXPECT_EQ(stat2(console, noise(500), 2).portmanteau.degrees_of_freedom, 23);
  EXPECT_EQ(stat2(console, noise(39), 9).portmanteau.probability, 1);
  EXPECT_EQ(stat2(console, noise(39), 12).portmanteau.probability, 1);
}

TEST(Statistics, DegenerateSeries) {
  ScriptedConsole console;
  const Statistics flat = stat2(console, Values(40, 2));
  EXPECT_THAT((Values{flat.skewness, flat.kurtosis, flat.partial_autocorrelations[1],
                      flat.portmanteau.probability}),
              Near({0, 0, 0, 1}));
  EXPECT_EQ(stat2(console, Values{-10, 11}).variation, 100);

  const Statistics single = stat2(console, Values{3});
  write_statistics(single, 1990, console);
  // The message comes from `stat2`; `write_statistics` adds no block for a single value, and the
  // line form stops after the years and the count.
  EXPECT_EQ(console.screen(), " >> Sbr STAT2: N =       1\n");
  EXPECT_EQ(trimmed(statistics_line(single, 1990)), "                1990  1990     1");
}

TEST(Statistics, HeadingGainsAColumnForDetrending) {
  ScriptedConsole console;
  write_statistics_heading(console);
  write_statistics_heading(console, StatisticsColumns::with_detrending);
  const Lines lines = lines_of(console.screen());
  ASSERT_EQ(lines.size(), 8U);
  for (const int line : {1, 2, 3}) EXPECT_EQ(lines[line].size(), 107U);
  EXPECT_EQ(lines[6], lines[2] + "    AR order");
}

TEST(Statistics, MomentsAlone) {
  ScriptedConsole console;
  // Turning the signs of the worked example turns the mean, median, variation and skewness, and
  // leaves the variance, deviation and kurtosis as they were.
  write_moments(stat3(Values{-1, -2, -3, -4, -10}), console);
  EXPECT_EQ(lines_of(console.screen()),
            (Lines{"", "        5 Years", "   -4.000 Mean", "   -3.000 Median",
                   "   12.500 Variance", "    3.536 Std dev", "   -0.884 Coef of variation",
                   "   -4.582 Skewness", "   14.425 Kurtosis"}));
  // The mean is 0, so no quotient exists and this fixed figure takes its place.
  EXPECT_EQ(stat3(Values{-1, 1}).variation, 99.9999F);
}

}  // namespace
}  // namespace kez::test
