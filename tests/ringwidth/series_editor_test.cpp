/*
 * Drives the edt dialogue with scripted commands and reads back the file it writes. Edits act on
 * the current series until a command writes it or leaves it out, and then the next series comes
 * up, so the order of the answers matters: each one works on the years left by those before it. A
 * refused command changes nothing, and the tests count the refusals by their message.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/near.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Edt = Dialogue;

TEST_F(Edt, AppliesItsCommands) {
  write_file("in",
             compact_text({{"A", 1901, {1, 2, 3, 4}}, {"B", 1901, {1, 1}}, {"C", 1901, {5, 6}}}));
  // On inserting or removing a year, < and > choose which side moves: < shifts the earlier years
  // back by one and > shifts years forward. The typed 9.99 is expected back as 10; in a
  // Measurement file a field of 999 ends a series.
  const std::string screen = run({"edt", "in",   "out",  "",     "",  //
                                  "i",   "1902", "9.99", "<",         // 1 10 2 3 4 from 1900
                                  "e",   "1903", ">",                 // 1 10 2 4 from 1901
                                  "r",   "1950",                      // no such year
                                  "n",   "New",  "k",                 // written, and A is as it was
                                  "(",   "1902", ")",    "1903",      // 2 3
                                  "u",   "2000", "r",    "2000", "7", "c",  // 2 7 from 1999
                                  "o",   "",     "t"});
  EXPECT_EQ(occurrences(screen, "No change was made"), 1);
  const auto series = series_in(read_file("out"));
  ASSERT_EQ(series.size(), 3U);
  // The k writes the first edit under its new name and the c writes the second under the old one.
  // The o drops B, and the t copies C.
  EXPECT_EQ(series[0].title + series[1].title + series[2].title, "NewAC");
  EXPECT_EQ(series[0].first_year, 1901);
  EXPECT_THAT(series[0].values, Near({1, 10, 2, 4}));
  EXPECT_EQ(series[1].first_year, 1999);
  EXPECT_THAT(series[1].values, Near({2, 7}));
}

TEST_F(Edt, WritesAMeasurementFieldBelowMinus512AsTheAbsentRingCodeInCompact) {
  // The field of -999 is an absent ring, not a width of -9.99 mm; a Measurement file keeps it.
  write_file("in", text_of({"A       1901   100  -999   250   999"}));
  EXPECT_THAT(
      run({"edt", "in", "M", "out", "", "", "t"}),
      HasSubstr(">> 1 ring of -999, in 1 series, was written as the absent-ring code -999"));
  const auto series = series_in(read_file("out"));
  ASSERT_EQ(series.size(), 1U);
  EXPECT_THAT(series[0].values, testing::ElementsAre(1.0F, -999.0F, 2.5F));

  EXPECT_THAT(run({"edt", "in", "M", "again", "m", "", "t"}), Not(HasSubstr("absent-ring code")));
  EXPECT_EQ(read_file("again"), "A       1901   100  -999   250   999\n");
}

TEST_F(Edt, KeepsTheCodesOfACompactFileWhereTheyAreThroughItsCommands) {
  // The codes stay -999 where they were moved to, a replaced one is a width, and the thousandths
  // stay beside them. A typed value below -512 is a code, as one read from the file would be.
  write_file("in", "       4=N    1901=I A -3(11F7.0)~\n   1234-999000    500-999000\n");
  run({"edt", "in",   "out",   "",  "",     //
       "(",   "1902",                       // code 0.5 code from 1902
       "r",   "1904", "1.5",                // code 0.5 1.5
       "i",   "1903", "0.125", ">",         // code 0.125 0.5 1.5
       "i",   "1902", "7",     ">",         // 7 code 0.125 0.5 1.5
       "e",   "1902", ">",                  // code 0.125 0.5 1.5 from 1903
       "r",   "1905", "-999",               // code 0.125 code 1.5
       "i",   "1906", "-999",  ">", "c"});  // code 0.125 code code 1.5
  const std::string written = read_file("out");
  // The scale of -3 must survive the edits, because two decimals could not hold the 0.125.
  EXPECT_THAT(written, HasSubstr(" -3(11F7.0)~\n"));
  const auto series = series_in(written);
  ASSERT_EQ(series.size(), 1U);
  // Removing 1902, the first year, with > leaves the start at 1903; the later insertion moves just
  // the years after it.
  EXPECT_EQ(series[0].first_year, 1903);
  EXPECT_THAT(series[0].values, Near({-999, 0.125F, -999, -999, 1.5F}));
}

TEST_F(Edt, CopiesUpToASeriesUndoesEditsAndLeavesTheRestOnExit) {
  write_file("in",
             "A title\n" +
                 compact_text({{"A", 1, {1, 2}}, {"B", 1, {3, 4}}, {"C", 1, {5}}, {"D", 1, {6}}}));
  // The s copies A and B and stops at C. Removing its only value is refused, q takes back the move
  // to year 50, and c writes C as it was read. The x then ends the run without D.
  const std::string screen = run({"edt", "in", "out", "m", "y", "n", "s", "3",  //
                                  "e", "1",                                     // its only value
                                  "f", "50", "q", "c", "x"});
  EXPECT_EQ(occurrences(screen, "No change was made"), 1);
  EXPECT_THAT(screen, HasSubstr("     3 series, file out"));
  const std::string edited = read_file("out");
  EXPECT_THAT(edited, StartsWith("A title" + std::string(58, ' ') + '['));
  // The year is 1 again and not 50, and no D follows.
  EXPECT_THAT(edited, EndsWith("C          1   500   999\n"));
}

TEST_F(Edt, RefusesYearsThatTheNewFileCannotHoldAndEditsOn) {
  write_file("in", compact_text({{"A", 1901, {1, 2}}}));
  const std::string screen = run({"edt", "in",    "out", "m", "",  //
                                  "f",   "9998",                   // its last year would be 9999
                                  "u",   "-9999",                  // its first year would be -10000
                                  "f",   "9997",                   // 9997 and 9998
                                  "i",   "9999",  "3",   "",       // the series would end in 9999
                                  "i",   "9999",  "3",   "<",      // 1 2 3 from 9996
                                  "c"});
  // The refusals are the two moves and the insertion that pushes the end to 9999. Each leaves the
  // series as it was, which is why the last insertion still starts from 9997.
  EXPECT_EQ(occurrences(screen, "No change was made"), 3);
  EXPECT_EQ(read_file("out"), "A       9996   100   200   300   999\n");

  // The same move to 9998 is accepted for a Compact file, so the limit belongs to the Measurement
  // format.
  write_file("in", compact_text({{"A", 1901, {1, 2}}}));
  EXPECT_THAT(run({"edt", "in", "out2", "", "", "f", "9998", "c"}), Not(HasSubstr("No change")));
  EXPECT_EQ(series_in(read_file("out2")).at(0).first_year, 9998);
}

TEST_F(Edt, DisplaysFiftyYearsWithinTheSeries) {
  write_file("in", compact_text({{"A", 1801, std::vector<float>(190, 1)}}));
  // The display starts 25 years before the year asked for, then shifts to stay within 1801 to
  // 1990. For 1805 that would be 1780, so it starts in 1801; for 1990 it would run from 1965 to
  // 2014, so it starts in 1941 and ends in 1990.
  for (const auto& [around, first] : {std::pair(1850, 1825), {1805, 1801}, {1990, 1941}}) {
    const std::string screen = run({"edt", "in", "", "", "", "p", std::to_string(around), "x"});
    EXPECT_THAT(screen, HasSubstr(formatted("(2I8)", first, first + 1))) << around;
    EXPECT_THAT(screen, HasSubstr(formatted("(I8)", first + 49) + '\n')) << around;
    // Every width is 1, so counting this text counts the years shown.
    EXPECT_EQ(occurrences(screen, "    1.00"), 50) << around;
  }
}

}  // namespace
}  // namespace kez::test
