/*
 * Checks the bars that LetterBars draws for single values, then a whole plot by barpl. The length
 * of a bar tells the value's rank among all values, and its last letter tells the size.
 */
#include "ringwidth/letter_bars.hpp"

#include <gmock/gmock.h>

#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

TEST(LetterBars, ShowTheClassByLengthAndTheValueByLetter) {
  // 110 values 0.05 apart, from 2.75 down: the bounds are 2.3, 1.8, ... -2.2.
  std::vector<float> values;
  for (int i = 0; i < 110; ++i) values.push_back(2.75F - 0.05F * i);
  const LetterBars bars(values);
  // Ten bounds make eleven lengths: 2.31 passes all ten and gets ten dashes, 2.29 passes nine.
  // Letters go by quarters, so both end in I, the ninth; 0.1 is nearest to zero, an @. Values far
  // outside end in an arrow.
  const std::pair<float, const char*> cases[] = {
      {7.0F, "---------->"}, {2.31F, "----------I"}, {2.29F, "---------I"}, {0.1F, "-----@"},
      {-0.125F, "-----a"},   {-2.19F, "-i"},         {-2.21F, "i"},         {-7.0F, "<"},
  };
  for (const auto& [value, bar] : cases) EXPECT_EQ(bars.bar(value), bar) << value;
}

TEST(LetterBars, APlotOfFewYearsAroundZeroTakesTwoPages) {
  ScriptedRun script;
  Pages pages{script.run.header, 1};
  TextFile report;
  barpl(script.console, {.first_year = -1, .values = {3, 1}}, "Title", pages, report);
  const Lines lines = lines_of(report);
  EXPECT_EQ(pages.count, 3);
  // Year -1 takes the last row of the first page, so the next year opens a second one.
  EXPECT_EQ(lines[57], std::string(114, ' ') + "   -1----------D");
  EXPECT_THAT(lines[58], testing::StartsWith("+  ____            ____"));
  EXPECT_EQ(lines.back(), "       2 values in series");
}

}  // namespace
}  // namespace kez::test
