/*
 * Runs the "sea" dialogue, which combines months into seasons, and checks the written table and
 * the warnings. The fixture supplies three years of monthly data; tests add season lists or files
 * with special values. Seasons may reach into a neighbouring year, so the first or the last year
 * can drop out of the result.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Sea : public Dialogue {
 protected:
  Sea() {
    write_file(
        "months",
        text_of({"Station", "2001   10   20   30   40   50   60   70   80   90  100  110  105",
                 "2002  200  302   30   40   50   60   70   80   90  100  110  120",
                 "2003   10   20   30   40   50   60-9999   80   90  100  110  120"}));
  }
};

TEST_F(Sea, AveragesTemperaturesAndPassesOnMissingMonths) {
  // The start -12 means December of the year before, so 2001 has no complete season and the table
  // begins in 2002: (105 + 200 + 302) / 3 = 202. The refused pairs 14, 13 and 1, 25 leave no
  // season behind. The missing July makes the summer of 2003 missing, but not its winter.
  const std::string screen =
      run({"sea", "months", "", "out", "t", "", "-12", "2", "14", "13", "1", "25", "6", "8", ""});
  EXPECT_THAT(screen, HasSubstr(" >> Error: season ends before start"));
  EXPECT_THAT(screen, HasSubstr(" >> Error: months are"));
  EXPECT_THAT(lines_from(read_file("out"), "Station", 6),
              ElementsAre("Station",
                          StartsWith("SEASONALIZED T DATA,  2 SEASONS TOTALLED" +
                                     std::string(19, ' ') + "["),
                          "BEG   P12  C 6" + std::string(51, ' ') + "FIRST MO",
                          "END   C 2  C 8" + std::string(51, ' ') + "LAST  MO", "2002  202   70",
                          "2003   50-9999"));
}

TEST_F(Sea, TotalsTheSeasonsOfAFile) {
  // Months above 12 lie in the next year: 12 to 14 for 2001 adds 105 + 200 + 302 = 607. For 2003
  // they would need 2004, so that year is absent.
  write_file("seasons", text_of({" 12 14", "  3  3"}));
  run({"sea", "months", "", "out", "p", "r", "seasons"});
  EXPECT_THAT(read_file("out"), testing::EndsWith("\n2001  607   30\n2002  150   30\n"));
}

TEST_F(Sea, KeepsAFieldOf999AsADepartureAndSaysSo) {
  // Only the summer months enter the season; June 2003 comes after July 2002.
  write_file("departures", text_of({"2001 -999   20   30   40   50   60   70   80",
                                    "2002   10   20   30   40   50   60 -999   80",
                                    "2003   10   20   30   40   50 -999   70   80"}));
  const std::string screen = run({"sea", "departures", "", "out", "p", "", "6", "8", ""});
  EXPECT_EQ(occurrences(screen, " >> File departures has -999"), 1);
  EXPECT_THAT(screen, HasSubstr(" >> File departures has -999 for JUL 2002, which is taken as the "
                                "value -99.9, not as missing\n"));
  // The field enters the total as it is: 60 - 999 + 80 = -859.
  EXPECT_THAT(read_file("out"), testing::EndsWith("\n2001  210\n2002 -859\n2003 -849\n"));
}

TEST_F(Sea, OffersToDeleteAFileWithAVeryLargeValue) {
  // The fields have five columns after the year: 20000 + 12001 = 32001.
  write_file("flow", text_of({"20012000012001"}));
  EXPECT_THAT(run({"sea", "flow", "", "out", "f", "", "1", "2", "", "y"}),
              HasSubstr(" >> Very large value:       32001, file will not be readable"));
  EXPECT_THAT(files(), ElementsAre("flow", "months"));

  // The file is not left half written when the answers end at that question.
  const Transcript stopped = attempt({"sea", "flow", "", "out", "f", "", "1", "2", ""});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_THAT(files(), ElementsAre("flow", "months"));
}

}  // namespace
}  // namespace kez::test
