/*
 * Runs the correlation matrix program on one file or on two and checks the printed pages, the
 * tab-separated table and the messages. With one file the series are matched against each other;
 * with two, the first gives the columns and the second the rows. A run takes one interval after
 * another until an empty answer, and the output of all of them collects in the same files, so the
 * checks pick out single parts by their text.
 */
#include "files/monthly_table.hpp"
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Mat = Dialogue;

// By hand: the rise has r = -1 with the fall and 0.8 with the zigzag.
const Series kRise = {"RISING01", 1901, {1, 2, 3, 4}};
// The fall starts a year early and the zigzag ends a year late. The 7 and the 9 lie outside 1901
// to 1904 and would spoil the round figures if the interval were not cut out of each series.
const Series kFall = {"FALL", 1900, {7, 4, 3, 2, 1}};
const Series kZigzag = {"ZIGZAG", 1901, {1, 3, 2, 4, 9}};

TEST_F(Mat, CorrelatesAllPairsOfOneFileForEachInterval) {
  write_file("one", compact_text({kRise, {"LATE", 1902, {1, 2, 3}}, kFall, kZigzag}));
  // The first interval runs backwards, 1901 - 1904 + 1 = -2 values. The second has more years than
  // an int can count, and no series covers the third. The fourth is computed, with the limit -0.9
  // taken as 0.9, and for 1900 to 1904 only FALL is long enough.
  const std::string screen =
      run({"mat",  "",     "one",         "",           "Title", "y",  //
           "1904", "1901", "-2147483647", "2147483647", "1801",  "1810", "",
           "1901", "1904", "-0.9",        "1900",       "1904",  "",     ""});
  for (const char* message :
       {"    -2 is too few values", " Max length is 80883 values", " Matrix cannot be computed",
        " Table is .DAT", "       2  LATE      1902  1904     3\r<Short>\n       2  FALL"}) {
    EXPECT_THAT(screen, HasSubstr(message));
  }

  const std::string report = read_file("zzzmat.out");
  // The 1.000 of a series with itself is left out of the means: RISING0 has (-1 + 0.8) / 2 = -0.1,
  // and 0.9 without the signs.
  EXPECT_THAT(
      lines_from(report, "Interval of", 11),
      ElementsAre("         Interval of matrix 1901 to 1904       4 years", "         File one",
                  "         Absolute correlation values over  0.900 marked with *",
                  " Ident   RISING0 FALL    ZIGZAG", StartsWith(" ------- -"),
                  " RISING0   1.000  -1.000*  0.800", " FALL     -1.000*  1.000  -0.800",
                  " ZIGZAG    0.800  -0.800   1.000", StartsWith(" --------"),
                  " Mean     -0.100  -0.900   0.000", " Abs mn    0.900   0.900   0.800"));
  // Each pair counts once: (-1 + 0.8 - 0.8) / 3 = -0.3333 and 2.6 / 3 = 0.8667. Only the -1 is
  // over the limit.
  EXPECT_EQ(line_with(report, "Mean of     3"),
            " Mean of     3 correlations -0.3333; mean of absolute value of correlations 0.8667"
            "       1 correlations over  0.900 marked.");
  // FALL alone leaves no pair for the second interval, so the mean stays blank instead of being
  // divided by zero.
  EXPECT_THAT(line_with(report, "Mean of     0"), HasSubstr("correlations        ; mean"));
  EXPECT_EQ(read_file("zzzmat.dat"),
            text_of({"Ident\tRISING0\tFALL   \tZIGZAG \t", "  1\t 1.000\t-1.000\t 0.800\t",
                     "  2\t-1.000\t 1.000\t-0.800\t", "  3\t 0.800\t-0.800\t 1.000\t",
                     "Ident\tFALL   \t", "  1\t 1.000\t"}));
}

TEST_F(Mat, SaysOnceThatAMissingMonthInItsIntervalsEntersTheFigures) {
  // EARLY lacks only 1900, which is outside both intervals, so it must not be named. GAP lacks
  // 1902, which is inside both, and is still named just once.
  write_file(
      "one",
      compact_text({kRise, {"EARLY", 1900, {YMIS, 1, 2, 3, 5}}, {"GAP", 1901, {1, YMIS, 3, 4}}}));
  const std::string screen =
      run({"mat", "", "one", "", "Title", "", "1901", "1904", "", "1901", "1903", "", ""});
  const std::string said =
      " >> The missing-month code -999.9 enters the figures as a measurement: Series GAP holds "
      "it\n";
  EXPECT_EQ(occurrences(screen, said), 1);
  EXPECT_EQ(occurrences(read_file("zzzmat.out"), said), 1);
}

TEST_F(Mat, GivesEachFifteenColumnsAPageWithAllRowsOfTheSecondFile) {
  // Fifteen equal columns fill the first page and the falling series lands alone on the second.
  // Had a column been lost or repeated at the break, its -1.000 would not stand there.
  std::vector<Series> sixteen(15, kZigzag);
  sixteen.push_back(kFall);
  write_file("one", compact_text(sixteen));
  write_file("two", compact_text({kRise, {"FLAT", 1901, {2, 2, 2, 2}}}));
  const std::string screen = run({"mat", "", "one", "two", "", "", "1901", "1904", "0.9", ""});
  // FLAT does not vary, so its row fails against each of the 16 columns, and the report shows
  // 0.000 there.
  EXPECT_EQ(occurrences(screen, "Denominator = 0"), 16);

  const std::string report = read_file("zzzmat.out");
  EXPECT_EQ(line_with(report, "File "), "         File one  two");
  EXPECT_EQ(occurrences(line_with(report, "RISING01"), "  0.800"), 15);
  EXPECT_THAT(lines_from(report, "Page   2", 6),
              ElementsAre(StartsWith("1"), testing::_, " Ident   FALL", testing::_,
                          " RISING01 -1.000*", " FLAT      0.000"));
  EXPECT_THAT(files(), ElementsAre("one", "two", "zzzmat.out"));
}

TEST_F(Mat, FindsNoCorrelationInTheRoundingErrorsOfConstantSeries) {
  // Neither value is exact in binary, so a mean over 50 of them can differ slightly from each, and
  // the leftovers could pass for variation. All four cells of the 2 by 2 matrix must be refused,
  // the diagonal included, which is why it shows 0.000 and not 1.000.
  write_file("flat", compact_text({{"A", 1901, std::vector(50, 1.23F)},
                                   {"B", 1901, std::vector(50, 7.77F)}}));
  const std::string screen = run({"mat", "", "flat", "", "", "y", "1901", "1950", "", ""});
  EXPECT_EQ(occurrences(screen, "Denominator = 0"), 4);
  EXPECT_EQ(lines_of(read_file("zzzmat.dat")).at(1), "  1\t 0.000\t 0.000\t");
}

TEST_F(Mat, AsksForFewerSeriesUntilSeventeenYearsFit) {
  write_file("many", compact_text(std::vector<Series>(398, kRise)));
  // Series and years share one workspace: 398 series leave room for 13 values each, while 40 leave
  // room for 8005.
  const std::string screen =
      run({"mat", "", "many", "", "2147483647", "-1", "", "", "1901", "1904", "", ""});
  EXPECT_THAT(screen, HasSubstr("matrix of  398 series of     13 values"));
  EXPECT_THAT(screen, HasSubstr("matrix of   40 series of   8005 values"));
  EXPECT_THAT(screen, HasSubstr(" Corr matrix    40 series of     4 values"));
}

}  // namespace
}  // namespace kez::test
