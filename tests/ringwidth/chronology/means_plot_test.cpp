/*
 * Compares the plotted lines of linplt, blanks included, with the means of the curve, the
 * measurements and the indices in periods of ten years.
 */
#include "ringwidth/chronology/means_plot.hpp"

#include <gmock/gmock.h>

#include "support/scripted_run.hpp"

namespace kez::crn {
namespace {

test::Lines plotted(const Step& step, int first_year) {
  TextFile listing;
  linplt(step, first_year, 10, listing);
  const test::Lines lines = test::lines_of(listing);
  // The first six lines are the heading. They must be there, or the range would start beyond the
  // end.
  return {lines.begin() + 6, lines.end()};
}

TEST(Linplt, DrawsThePeriodsThatHaveEnoughYears) {
  // 1856-59 measure 1 and the 1860s 3 under a curve of 2; 1870-72 are too few.
  Step step = {.curve = std::vector(17, 2.0F), .indices = std::vector(17, 1.5F)};
  // Measurements are not passed in but follow as index times curve: 0.5 x 2 = 1 for the first four
  // years and 1.5 x 2 = 3 after them.
  std::fill_n(step.indices.begin(), 4, 0.5F);
  const auto blanks = [](int count) { return std::string(count, ' '); };
  EXPECT_THAT(
      plotted(step, 1856),
      testing::ElementsAre("  1850       1.000     2.000  5" + blanks(25) + "X" + blanks(30) +
                               "     0.500  5" + blanks(14) + "." + blanks(15),
                           "  1860       3.000     2.000  " + blanks(26) + "X" + blanks(25) +
                               "6         1.500  " + blanks(15) + "." + blanks(14) + "6"));
}

TEST(Linplt, CopesWithASinglePeriodBeforeYearZero) {
  // Ten years from -250 end in -241 and fill exactly one period, so one line is expected.
  const test::Lines lines = plotted({std::vector(10, 2.0F), std::vector(10, 1.5F)}, -250);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_THAT(lines[0], testing::MatchesRegex("  -250 +3.000 +2.000  X +5 +1.500  5 +"));
}

}  // namespace
}  // namespace kez::crn
