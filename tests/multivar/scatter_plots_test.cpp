/*
 * Plays whole dialogues of the scatter plot program against small files and checks both the screen
 * and zzzsca.out. The first test takes its pairs from series matched by year, the next two from
 * columns of a plain table. The numbers are chosen to lie on straight lines, so that the captions
 * can be worked out by hand.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Sca = Dialogue;

TEST_F(Sca, MatchesSeriesByYearAndGoesOnAfterAPairWithoutCommonYears) {
  // X and Y share 1999 to 2001, where X is 1, 2, 3 and Y is 3, 5, 7, so Y = 2 X + 1. The 9 of 1998
  // and the 1 of 2002 would spoil the fit if they were let in.
  write_file("data",
             compact_text(
                 {{"X", 1998, {9, 1, 2, 3}}, {"Y", 1999, {3, 5, 7, 1}}, {"OLD", 1000, {1, 2, 3}}}));
  const std::string screen =
      run({"sca", "", "data", "y", "y", "Line", "", "", "y", "y", "=", "", "", "q"});
  EXPECT_THAT(screen, HasSubstr("XY plot 1999 2001    3 values"));
  EXPECT_THAT(screen, HasSubstr("End of file, returning to start"));
  EXPECT_THAT(screen, HasSubstr("no years in common"));
  const std::string report = read_file("zzzsca.out");
  EXPECT_EQ(line_with(report, "Line"),
            " Line" + std::string(62, ' ') +
                "3 values  Correlation  1.000  Slope    2.000  Intercept    1.000");
  EXPECT_THAT(report, HasSubstr("   0999\n"));
}

TEST_F(Sca, ReadsColumnsOfATableAndSymbolsFromAFile) {
  // The two lines of text are passed over. The rows left obey y = 8 - 2 x, which gives the slope
  // and intercept expected below.
  write_file("table", "Heading\n1990 1 6\nno data\n1991 2 4\n1992 3 2\n");
  // Two symbols are too few for three points, so this file is refused and the next one is asked
  // for.
  write_file("short", "a\nb\n");
  write_file("names", "oak\nelm\nashes\n");
  const std::string screen =
      run({"sca", "",  "table", "s", "1",     "(I4)", "", "-1", "2", "",  "a", "b", "T",
           "?",   "r", "short", "r", "names", "1",    "", "c",  "d", "=", "s", "",  ""});
  for (const char* part : {"format for real", "no such column", "does not contain    3 symbols",
                           "XY plot 1990 1992", "-1.000 Slope   -2.000 Intercept    8.000"}) {
    EXPECT_THAT(screen, HasSubstr(part));
  }
  // A symbol has room for three characters, which cuts ashes to ash.
  EXPECT_EQ(occurrences(read_file("zzzsca.out"), "ash\n"), 2);
}

TEST_F(Sca, PreviewsTheTableOnALineOfItsOwnAndTellsOnceOfARowWithAnEmptyCell) {
  write_file("table", "1990 1 6\n1991 4\n1992 3 2\n1993 5 1\n");
  const std::string screen = run({"sca", "", "table", "s", "0", "",  "2", "3", "x", "y", "T",
                                  "",    "", "2",     "3", "x", "y", "=", "",  "",  "0"});
  EXPECT_EQ(occurrences(screen, "\rFirst  8 lines"), 3);
  // The same count with a newline in front shows that no preview starts on a line already in use.
  EXPECT_EQ(occurrences(screen, "\n\rFirst  8 lines"), 3);
  EXPECT_EQ(occurrences(screen, "whole row"), 1);
  EXPECT_THAT(read_file("zzzsca.out"),
              HasSubstr(" >> Line 2 of table does not give a whole row; a missing value needs a "
                        "number\n"));
}

TEST_F(Sca, StopsOnAFileWithoutSeries) {
  const Transcript transcript = attempt({"sca", "", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors, HasSubstr("no series"));
}

}  // namespace
}  // namespace kez::test
