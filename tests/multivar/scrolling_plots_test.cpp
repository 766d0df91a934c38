/*
 * Checks the year-by-year plot that scrolls over the screen, in which one series is marked by the
 * last digit of the year and the other by B. The tests cover pairs from two files, a single series
 * and a second file without series.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Scr = Dialogue;

TEST_F(Scr, ShowsPairsOverTheirCommonYears) {
  write_file("data", compact_text({{"OLD", 1, {1, 2}}, {"A", 1990, {99, 0, 3, 2, 70}}}));
  // The common years are 1991 to 1994, so the 99 of 1990 must not stretch the scale. One column
  // stands for one unit: in 1994 the marks fall at 70 and 74, and in 1993 both values are 2 and
  // merge into #.
  write_file("master", compact_text({{"M", 1991, {3, 0, 2, 74}}}));
  const std::string screen = run({"scr", "data", "master", "", ""});
  EXPECT_THAT(screen, HasSubstr("No years in common with M"));
  const std::string gap(70, ' ');
  EXPECT_THAT(lines_from(screen, " 19911", 6),
              ElementsAre("  19911--B" + gap + "<", "  1992B--2" + gap + ">", "  1993  #",
                          "  1994" + gap + "4---B", "",
                          " Time span  1991  1994     4 years        0.00 min       74.00 max"));
  EXPECT_THAT(run({"scr", "master", "master", "y", "n"}),
              HasSubstr(" Means         19.7500        19.7500\n"));
}

TEST_F(Scr, RewindsAndStopsAGlimpseAfter99Years) {
  write_file("data", compact_text({constant_series("FLAT", 1001, 150, 1)}));
  // Of the 100 years asked for, 99 are shown: the last line is year 1099 followed by its mark 9.
  EXPECT_THAT(run({"scr", "data", "", "r", "100"}), HasSubstr("  10999\n\n Time span"));
}

TEST_F(Scr, StopsOnASecondFileWithoutSeries) {
  write_file("data", compact_text({{"A", 1, {1, 2}}}));
  write_file("empty", "");
  const Transcript transcript = attempt({"scr", "data", "empty", "c", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors, HasSubstr("no series"));
}

}  // namespace
}  // namespace kez::test
