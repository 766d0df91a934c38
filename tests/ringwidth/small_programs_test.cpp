/*
 * Runs the small ring-width programs one after another through their dialogues, on input written
 * as Measurement files. Each test writes its series, answers the prompts, and checks the screen,
 * the report or the series read back. An M follows the name of each input file in the answers, to
 * tell the program its format.
 */
#include "generator/synthetic_site.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives the tests their files: one helper writes series as Measurement text and another reads a
// saved file back. The matcher compares element by element and also fails when the lengths differ.
class RingProgram : public Dialogue {
 protected:
  static void given(const std::vector<Series>& series, const std::string& name = "in") {
    write_file(name, synthetic::measurement_text(series));
  }
  static std::vector<Series> saved(const std::string& name) { return series_in(read_file(name)); }
  static auto Are(const std::vector<float>& values) {
    return testing::Pointwise(testing::FloatNear(1e-4F), values);
  }
};

TEST_F(RingProgram, BarPlotsTheChosenSeries) {
  given(synthetic::make_site({.series = 12}).series);
  EXPECT_THAT(run({"bar", "col", "c", "in", "M", "Site", "a"}), HasSubstr("starting set  2"));
  EXPECT_EQ(occurrences(read_file("colbar.out"), "  Year  "), 4);
  const std::string screen = run({"bar", "pag", "", "in", "M", "s", "7", "y", "q"});
  // The prompt comes once for each of s, y and q. Only the y makes a plot, so the report holds
  // one.
  EXPECT_EQ(occurrences(screen, "MAKE BAR PLOT?"), 3);
  EXPECT_EQ(occurrences(read_file("pagbar.out"), "values in series"), 1);
}

TEST_F(RingProgram, EdtAppliesItsCommands) {
  given({{"A", 1901, {1, 2, 3, 4}}, {"B", 1901, {1, 1}}, {"C", 1901, {5, 6}}});
  // After the edits, p 0 asks for a display around a year far outside the series. It neither
  // alters the series nor counts as a refusal, so the single message comes from the missing year
  // 1950.
  const std::string screen =
      run({"edt",  "in",   "M", "out",  "",  "",    "i", "1902", "9.99", "<", "e",
           "1903", ">",    "r", "1950", "n", "New", "k", "(",    "1902", ")", "1903",
           "u",    "2000", "r", "2000", "7", "p",   "0", "c",    "o",    "",  "t"});
  EXPECT_EQ(occurrences(screen, "No change was made"), 1);
  const auto series = saved("out");
  ASSERT_EQ(series.size(), 3U);
  EXPECT_EQ(series[0].title + series[1].title + series[2].title, "NewAC");
  EXPECT_EQ(series[0].first_year, 1901);
  EXPECT_THAT(series[0].values, Are({1, 10, 2, 4}));
  EXPECT_EQ(series[1].first_year, 1999);
  EXPECT_THAT(series[1].values, Are({2, 7}));
}

TEST_F(RingProgram, AgeSumsAndExtendsTreesAndReadsOnPastAnOldOne) {
  given({{"A", 1, {1, 2, 3}}, {"OLD", 50, {1, 1}}, {"B", 2, {4, 6, 8}}});
  EXPECT_THAT(run({"age", "abc", "in", "M", "Title", "", "", "3"}), HasSubstr("is left out"));
  const auto summed = saved("abcage.dat");
  ASSERT_EQ(summed.size(), 7U);
  // Mean rings at ages 1 to 3 are 1, (2 + 4) / 2 = 3 and (3 + 6) / 2 = 4.5, which add up to 1, 4
  // and 8.5.
  EXPECT_THAT(summed[2].values, Are({1, 4, 8.5}));
  // The area grown between radii 4 and 8.5 is 72.25 - 16 = 56.25 times pi, brought from square
  // millimetres to square metres.
  EXPECT_NEAR(summed[3].at(3), 56.25 * 3.1415927e-6, 5e-6);  // Compact keeps 5 decimals
  // These are the trees at each age: A alone at age 1, then A and B. OLD is not among them.
  EXPECT_THAT(summed[6].values, Are({1, 2, 2}));
  // B has no ring at age 1, so it is extended with the mean radius there, 1, and its own 4 and 6
  // are added to that.
  EXPECT_THAT(saved("abcagemac").at(1).values, Are({1, 5, 11}));
}

TEST_F(RingProgram, ImpComparesTheSeriesThatCoverTheWindow) {
  given({{"A", 1949, {1, 0.5}}, {"B", 1949, {3, 0.5}}, {"C", 1950, {1, 1}}});
  run({"imp", "abc", "in", "M", "Hail", "1950", "0", "1", ""});
  const std::string report = read_file("abcimp.out");
  // A falls from 1 to 0.5, which is 50 percent. The mean of A and B falls from 2 to 0.5, hence the
  // 25 percent further down.
  EXPECT_THAT(report, HasSubstr("       1  A            1.000     0.500     50.00"));
  EXPECT_THAT(report, HasSubstr("Short series  1950  1951, rejected"));
  EXPECT_THAT(report, HasSubstr(" Std dev            1.414"));
  EXPECT_THAT(report, HasSubstr(" AFTER:  mean =   0.500, equal to   25.00 percent"));
}

TEST_F(RingProgram, LrmMarksSharpChangesAndAbsentRings) {
  given({{"A", 1920, {1, 1.3F, 0}}});
  // The section covers twenty years and ends with the last ring, 1922, though the series starts in
  // 1920.
  EXPECT_THAT(run({"lrm", "abc", "in", "M"}), HasSubstr(" Section     1  1903  1922"));
  EXPECT_THAT(read_file("abclrm.out"), HasSubstr("   -   100/ 130\\*AB*"));
}

TEST_F(RingProgram, MisEstimatesFromOtherSeriesOrElseFromTheNeighbours) {
  given({{"A", 2011, {1.2F, -1, 0.8F, -1, 2, 3, -1}}, {"B", 2011, {1, 2, 1}}});
  EXPECT_THAT(run({"mis", "in", "M", "out", ""}), HasSubstr("       2 values estimated"));
  EXPECT_THAT(saved("out").at(0).values, Are({1.2F, 2, 0.8F, 1.4F, 2, 3, 3}));
  // This replaces the first input file, so the run sees two missing rings in a row with no other
  // series to help.
  given({{"A", 2011, {1, 1, -1, -1}}});
  EXPECT_THAT(attempt({"mis", "in", "M", "new", ""}).errors, HasSubstr("Consecutive values"));
  EXPECT_EQ(read_file("new"), "");
}

TEST_F(RingProgram, DhlSplitsAtTheMean) {
  given({{"A", 1900, {1, 2, 3}}});
  run({"dhl", "in", "M", "out"});
  const auto series = saved("out");
  ASSERT_EQ(series.size(), 2U);
  EXPECT_THAT(series[0].values, ElementsAre(2, 2, 3));
  EXPECT_THAT(series[1].values, ElementsAre(1, 2, 2));
}

TEST_F(RingProgram, CovPairsByPositionAsFarAsBothSeriesGo) {
  given({{"CRN", 1900, {1, 0.5, 0, 1}}});
  given({{"SD", 1901, {0.2F, 0.1F, 0.3F}}}, "sd");
  EXPECT_THAT(run({"cov", "in", "M", "sd", "M", "out", ""}), HasSubstr("shortened to the 3"));
  // Each value is 100 times the second series over the first: 0.2 / 1 and 0.1 / 0.5 both give 20.
  // The third divisor is 0, and the result is set to 0.
  EXPECT_THAT(saved("out").at(0).values, Are({20, 20, 0}));
}

}  // namespace
}  // namespace kez::test
