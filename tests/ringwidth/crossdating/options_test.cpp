/*
 * Feeds scripted answers to qzen and checks the Options that come back. The helper puts a title
 * before the answers and an empty one after them, so a test lists just menu keys and values.
 */
#include "ringwidth/crossdating/options.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"

namespace kez::zen {
namespace {

Options after(test::Lines answers) {
  answers.insert(answers.begin(), "Title");
  answers.emplace_back();
  test::ScriptedConsole console(answers);
  return qzen(console, false);
}

TEST(ZenOptions, TheCriticalLevelFollowsTheSegmentUnlessTheUserSetIt) {
  EXPECT_EQ(crit99(2), 0.7155F);
  EXPECT_EQ(crit99(49), 0.3665F);
  EXPECT_EQ(after({"s", "500", ""}).CRITR, 0.2122F);
  // The 1.5 is refused and 0.4 taken, which then outlasts the change of segment. In the next case
  // an empty answer withdraws the 0.4, so the level follows the segment of 100 again.
  EXPECT_EQ(after({"c", "1.5", "0.4", "2", "100", ""}).CRITR, 0.4F);
  EXPECT_EQ(after({"c", "0.4", "c", "", "2", "100", ""}).CRITR, 0.2324F);
}

TEST(ZenOptions, TheLagIsAtMostHalfOfASensibleSegment) {
  EXPECT_EQ(after({"2", "60", "40"}).NLAG, 30);
  EXPECT_EQ(after({"2", "", "1", "2000000000", "61", ""}).NLAG, 30);
}

TEST(ZenOptions, ANegativeRigidityTurnsOffAllTransformsForGood) {
  // The later rigidity of 20 is kept, yet the transforms stay off.
  const Options options = after({"r", "-5", "1", "20", ""});
  EXPECT_EQ(options.NSPL, 20);
  EXPECT_FALSE(options.QAUTO || options.QLOG);
  EXPECT_EQ(std::pair(options.OUTHI, options.OUTLO), std::pair(4.0F, -4.0F));
  EXPECT_EQ(after({"t", "", "4", "y"}).OUTLO, -4.5F);
}

}  // namespace
}  // namespace kez::zen
