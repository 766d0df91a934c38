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
// 4, -4, so r = -4 / (sqrt 2 x sqrt 32) = -0.5. The areas go as the squared radii 144, 196, 100,
// whose deviations are -8/3, 148/3, -140/3, so r = -44 x 3 / sqrt(2 x 41568) = -0.45780. Sums of
// such ages about 0 in single precision keep too few digits for that.
TEST_F(Age, CorrelatesSizeWithAgesThatAreCalendarYears) {
  std::vector<Series> trees;
  for (int copy = 0; copy < 4; ++copy) {
    for (const auto& [rings, width] : {std::pair{6, 2.0F}, {7, 2.0F}, {8, 1.25F}}) {
      trees.push_back({"T", 1981, std::vector<float>(rings, width)});
    }
  }
  write_file("in", compact_text(trees));
  EXPECT_THAT(run({"age", "abc", "in", "Title", "", "", ""}), Not(HasSubstr("CORREL")));
  EXPECT_THAT(read_file("abcage.out"),
              HasSubstr(" Correlation               -0.50000        -0.45780\n"));
}

}  // namespace
}  // namespace kez::test
