/*
 * Runs the bar plot dialogue with scripted answers, then searches the screen and the saved report
 * for the marks. The input is a generated site, a hand-made pair of series or the small site. The
 * tests write the input before the run and read the report after it.
 */
#include "generator/synthetic_site.hpp"
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/small_site.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Bar = Dialogue;

TEST_F(Bar, PlotsTheChosenSeriesByPageOrTenToASet) {
  // Twelve series fill one set of ten and leave two for the next, so a second set has to be
  // announced.
  write_file("in", compact_text(synthetic::make_site({.series = 12}).series));
  EXPECT_THAT(run({"bar", "col", "c", "in", "Site", "a"}), HasSubstr("starting set  2"));
  EXPECT_EQ(occurrences(read_file("colbar.out"), "  Year  "), 4);
  const std::string screen = run({"bar", "pag", "", "in", "s", "7", "y", "q"});
  EXPECT_EQ(occurrences(screen, "MAKE BAR PLOT?"), 3);
  EXPECT_EQ(occurrences(read_file("pagbar.out"), "values in series"), 1);
}

TEST_F(Bar, ColumnsShowTheNarrowestRingShortAndTheWidestLong) {
  Series pointed = {"POINTED", 2001, std::vector<float>(22, 1)};
  pointed.at(2007) = 0.1F;
  pointed.at(2016) = 3;
  write_file("in", compact_text({pointed, {"LATER", 2020, {1, 2, 3, 1, 2}}}));
  run({"bar", "abc", "c", "in", "Site", "a"});
  const std::string report = read_file("abcbar.out");
  EXPECT_THAT(report, testing::ContainsRegex("\n  2007   7[a-z] {10} \\. "));
  EXPECT_THAT(report, testing::ContainsRegex("\n  2016   6-{10}[A-Z] \\. "));
  // POINTED has 22 values and ends in 2022, so in 2024 its place is blank and only LATER, which
  // runs to 2024, has a mark.
  EXPECT_THAT(report, HasSubstr("\n  2024    .          4"));
}

TEST_F(Bar, MarksTheStandardisedLogIndicesOfASpline) {
  // Marks of tests/ringwidth/bar_figures.py, which takes the steps one by one on series A
  // of the small site; the years chosen lie clear of the halves between two letters.
  const std::pair<int, std::string> marks[] = {
      {1901, "1-e"},          {1903, "3----------F"}, {1905, "5-----@"},   {1911, "1n"},
      {1913, "3-------B"},    {1918, "8j"},           {1926, "6-------C"}, {1931, "1g"},
      {1935, "5----------F"}, {1946, "6---------E"},  {1955, "5h"},        {1959, "9----------F"},
  };
  write_file("in", compact_text(small_site()));
  run({"bar", "abc", "c", "in", "Site", "y", "q"});
  const std::string report = read_file("abcbar.out");
  for (const auto& [year, mark] : marks) {
    // Two blanks, four digits and three blanks make nine characters, so substr(9) leaves just the
    // mark, compared up to the end of the line.
    EXPECT_EQ(line_with(report, "  " + std::to_string(year) + "   ").substr(9), mark) << year;
  }
}

}  // namespace
}  // namespace kez::test
