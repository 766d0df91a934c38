#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/near.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using Age = Dialogue;

TEST_F(Age, SumsAndExtendsTreesAndReadsOnPastAnOldOne) {
  write_file("in", compact_text({{"A", 1, {1, 2, 3}}, {"OLD", 50, {1, 1}}, {"B", 2, {4, 6, 8}}}));
  EXPECT_THAT(run({"age", "abc", "in", "Title", "", "", "3"}), HasSubstr("is left out"));
  const auto summed = series_in(read_file("abcage.dat"));
  ASSERT_EQ(summed.size(), 7U);
  EXPECT_THAT(summed[2].values, Near({1, 4, 8.5}));
  EXPECT_NEAR(summed[3].at(3), 56.25 * 3.1415927e-6, 5e-6);  // Compact keeps 5 decimals
  EXPECT_THAT(summed[6].values, Near({1, 2, 2}));
  EXPECT_THAT(series_in(read_file("abcagemac")).at(1).values, Near({1, 5, 11}));
}

// Rings of 10 mm give diameters of 20 mm a year, and areas of 1, 4 and 9 times 0.0314159 square
// metres, whose slope is 0.4 times that in a year.
TEST_F(Age, RegressesFinalSizeOnAge) {
  const auto tree = [](int age) { return Series{"T", 1, std::vector<float>(age, 10)}; };
  write_file("in", compact_text({tree(10), tree(20), tree(30)}));
  run({"age", "abc", "in", "Title", "", "", ""});
  EXPECT_THAT(read_file("abcage.out"),
              HasSubstr(" Slope                     20.00000         0.01257\n"
                        " Intercept                  0.00000        -0.10472\n"
                        " Correlation                1.00000         0.98974\n"));
}

// Trees of 6, 7 and 8 rings from age 1981, of 2, 2 and 1.25 mm, four of each: final ages 1986 to
// 1988 and diameters 24, 28 and 20 mm. About the means the ages are -1, 0, 1 and the diameters 0,
// 4, -4, so r = -4 / (sqrt 2 x sqrt 32) = -0.5, the slope -4 / 2 = -2 and the intercept 24 + 2 x
// 1987 = 3998. The residuals are -2, 4 and -2, whose squares sum to 4 x 24 = 96 over 11 degrees of
// freedom: a deviation of sqrt(96 / 11) = 2.95420. The areas go as the squared radii 144, 196, 100,
// whose deviations are -8/3, 148/3, -140/3, so r = -44 x 3 / sqrt(2 x 41568) = -0.45780 and the
// slope -44 / 2 = -22 times the area factor 3.1415927e-6, -0.00007; the intercept is that factor
// times 440/3 + 22 x 1987, 0.13779. The residuals -74/3, 148/3, -74/3 give sqrt(4 x 32856 / 9 / 11)
// = 36.435 times the factor, 0.00011. All residuals average 0. Sums of such ages about 0 in single
// precision keep too few digits for any of that.
TEST_F(Age, RegressesSizeOnAgesThatAreCalendarYears) {
  std::vector<Series> trees;
  for (int copy = 0; copy < 4; ++copy) {
    for (const auto& [rings, width] : {std::pair{6, 2.0F}, {7, 2.0F}, {8, 1.25F}}) {
      trees.push_back({"T", 1981, std::vector<float>(rings, width)});
    }
  }
  write_file("in", compact_text(trees));
  const std::string screen = run({"age", "abc", "in", "Title", "", "", ""});
  EXPECT_THAT(screen, Not(HasSubstr("CORREL")));
  EXPECT_THAT(screen, HasSubstr("\n Means                      0.00000         0.00000\n"));
  EXPECT_THAT(read_file("abcage.out"),
              HasSubstr(" Slope                     -2.00000        -0.00007\n"
                        " Intercept               3998.00000         0.13779\n"
                        " Correlation               -0.50000        -0.45780\n"
                        " Std dev                    2.95420         0.00011\n"));
}

// Two trees that reach age 3 with rings of 1 and 2 mm fix no slope: the line is level at the mean
// diameter, (6 + 12) / 2 = 9, and at the mean area, (9 + 36) / 2 = 22.5 times 3.1415927e-6; the
// residuals are -3, 3 and -13.5, 13.5 times the factor, whose deviations are sqrt 18 = 4.24264 and
// 0.00006.
TEST_F(Age, RegressionOnOneAgeIsLevelAtTheMean) {
  write_file("in", compact_text({{"A", 1, {1, 1, 1}}, {"B", 1, {2, 2, 2}}}));
  EXPECT_THAT(run({"age", "abc", "in", "Title", "", "", ""}),
              HasSubstr(" >> Sbr CORREL:  Denominator = 0\n >> Sbr CORREL:  Denominator = 0\n"));
  EXPECT_THAT(read_file("abcage.out"),
              HasSubstr(" Slope                      0.00000         0.00000\n"
                        " Intercept                  9.00000         0.00007\n"
                        " Correlation                0.00000         0.00000\n"
                        " Std dev                    4.24264         0.00006\n"));
}

}  // namespace
}  // namespace kez::test
