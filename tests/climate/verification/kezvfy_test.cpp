/*
 * Runs the "vfy" dialogue on one pair of series, first with periods it must refuse and then with
 * valid ones, and checks the report of both periods.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Vfy = Dialogue;

TEST_F(Vfy, JudgesBothPeriodsInTheUnitsOfTheCalibration) {
  // Calibration: mean 10, deviation 2. Verification: A = 1, 2, 3 and E = 1, 2, 1 in those units.
  write_file("pair", text_of({"Actual", "1901 8", "1902 10", "1903 12", "1904 12", "1905 14",
                              "1906 16", "1907 -999.9", "Estimate", "1900 0", "1901 9", "1902 10",
                              "1903 11", "1904 12", "1905 14", "1906 12", "1907 1"}));
  const std::string screen = run({"vfy",  "",     "pair", "2",    "", "Test",  //
                                  "1900", "1903",                              // outside
                                  "1901", "1902", "1904", "1906",              // too short
                                  "1901", "1903", "1904", "1907",              // incomplete
                                  "1901", "1903", "1904", "1906", ""});
  EXPECT_EQ(occurrences(screen, " Common time span  1901  1907     7 years"), 5);
  EXPECT_THAT(screen, HasSubstr("less than 3 years"));
  EXPECT_THAT(screen, HasSubstr(">> Year 1907 has no value"));

  const std::string report = read_file("zzzvfy.out");
  // The refused periods leave no analysis in the report and do not advance its number.
  EXPECT_EQ(occurrences(report, " ANALYSIS #  1:  Test"), 1);
  EXPECT_THAT(lines_from(report, "Means", 2),
              ElementsAre("                Means      10.000   10.000",
                          "                Std devs    2.000    1.000"));
  // Both periods print the same labels, so the search for the later lines starts at the
  // verification part.
  const std::string verification = report.substr(report.find("VERIFICATION: comparison"));
  EXPECT_EQ(line_with(report, "Correlation  "),
            "         Correlation                       1.0000 *   >= 0.9878");
  // This is 1 - 4 / 14, and the bound 0.9757 is the square of 0.9878. Falling short of it, the
  // value has no star.
  EXPECT_EQ(line_with(verification, "Reduction of error"),
            "         Reduction of error                0.7143     >= 0.9757");
  // With no negative products there is no ratio, so its label ends the line without a number.
  EXPECT_EQ(line_with(verification, "Negative products"),
            "         Negative products    0     0.000" + std::string(25, ' ') +
                "Ratio of POSITIVE to NEGATIVE sums");
}

}  // namespace
}  // namespace kez::test
