/*
 * Feeds Accurite text to Reading and checks the series, the echoed text lines and the stop that
 * come of it.
 */
#include "files/accurite.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

TEST(Accurite, ReadsFromTheFirstPositiveWidthToTheEndValue) {
  // The ten widths of the first line stand for 1950 to 1959, and 0 and -5 come before the first
  // positive one, so First core begins in 1952. The 1777 of its second line moves no year: 165
  // belongs to 1960.
  const Reading reading(
      {"First core", "1 1950 0 -5 150 162 171 158 149 160 155 170", "1 2 3 4 5 6 7 8 9 10 11",
       "2,1777,165,0,-1,999,0,0,0,0,0,0", "Second", "1 1800 0 0 0 0 0 0 0 0 0 0",
       "2 1810 0 0 0 0 0 0 0 0 25. 999", "Third", "1 1800 1 1 1 1 1 1 1 1 1 1"},
      DataFormat::accurite);
  EXPECT_THAT(
      reading.series,
      ElementsAre(IsSeries("First core", 1952,
                           {1.5F, 1.62F, 1.71F, 1.58F, 1.49F, 1.6F, 1.55F, 1.7F, 1.65F, 0, -0.01F}),
                  IsSeries("Second", 1818, {0.25F})));
  EXPECT_THAT(lines_from(reading.screen, "Text line", 3),
              ElementsAre(" Text line:", " 1 2 3 4 5 6 7 8 9 10 11",
                          " >> Series Third is cut off by the end of the file and is left out"));
}

TEST(Accurite, StopsAtThe26thTextLineAfterTheTitle) {
  // The title is not counted, so 26 lines still hold only 25 of text.
  EXPECT_THAT(Reading(Lines(26, "text"), DataFormat::accurite).series, IsEmpty());
  EXPECT_THAT([] { Reading(Lines(27, "text"), DataFormat::accurite); },
              StopsWith(">> SBR TRRAC:  Text over 25 lines"));
}

}  // namespace
}  // namespace kez::test
