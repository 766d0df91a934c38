#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/near.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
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

}  // namespace
}  // namespace kez::test
