#include "climate/aridity/indices.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Optional;
using Ari = Dialogue;

/// The line of a year whose two halves each have one value.
std::string year_line(int year, int first_half, int second_half) {
  return formatted("(I4,12I5)", year, std::vector(6, first_half), std::vector(6, second_half));
}

TEST_F(Ari, ReportsEveryIndexOfTheCompleteYears) {
  // 10 and 20 degrees Celsius; 25.4 mm a month in 2001 and 76.2 mm in 2002.
  write_file("t", text_of({year_line(2001, 500, 680), year_line(2002, 500, 680),
                           year_line(2003, 500, -9999)}));
  write_file("p", text_of({year_line(2001, 100, 100), year_line(2002, 300, 300),
                           year_line(2003, 100, 100)}));
  const std::string screen = run({"ari", "", "t", "f", "p", "i", "-1", "3", "12", "1"});
  EXPECT_THAT(screen, HasSubstr("Year 2003 is incomplete"));
  EXPECT_THAT(screen, HasSubstr(" Common interval 2001 2002 years\n\n Common interval    2\n"));

  const std::string report = read_file("zzzari.out");
  for (const auto& [heading, long_term, years] : std::vector<std::array<std::string, 3>>{
           {"LANG ANNUAL", "Pluviofactor  40.64", "  2001  20.32  2002  60.96"},
           {"Pa*.1/(Ta+10)", "index   2.44", "  2001   1.22  2002   3.66"},
           {"Pa*1000", "coefficient 211.67", "  2001 105.83  2002 317.50"},
           {"P/E ANNUAL", "index  38.04", "  2001  19.02  2002  57.06"},
           {"taken as 40", "index  29.51", "  2001  19.03  2002  40.00"},
           {"**1.514", "index  66.08", "  2001  66.08  2002  66.08"},
           {"(Tm{F}-32)/4", "index  81.00", "  2001  81.00  2002  81.00"}}) {
    EXPECT_THAT(lines_from(report, heading, 3),
                ElementsAre(testing::_, " Long-term " + long_term, years));
  }
  // Monthly, 1.2 x 25.4 mm / (10 + 10 degrees) = 1.524 and 1.2 x 25.4 / (20 + 10) = 1.016; three
  // times that in 2002.
  const auto months = [](const char* first_half, const char* second_half) {
    std::string line;
    for (int month = 0; month < 12; ++month) line += month < 6 ? first_half : second_half;
    return line;
  };
  EXPECT_THAT(lines_from(report, "Monthly index = Pm*1.2/(Tm+10)", 4),
              ElementsAre(testing::_, testing::_, "  2001" + months("   1.52", "   1.02"),
                          "  2002" + months("   4.57", "   3.05")));
  // Before the cap the P-E indices are 19.0 and 64.5, with the mean 41.8.
  EXPECT_THAT(report, HasSubstr("this station is SUBHUMID-DRY"));
  // The dry year makes up the whole deficit.
  EXPECT_THAT(lines_from(report, "BMI by year", 4),
              ElementsAre(testing::_, "  Year    DEC    JAN", "  2001 -4.000 -4.000",
                          "  2002  4.000  4.000"));
}

TEST_F(Ari, MeasuresEachMonthOfTheDroughtIndexByItsOwnSpread) {
  // June has 10, 20 and 30 mm, July 10, 10 and 40, both with the mean 20 and the deviations 10
  // and root 300. The departures, in per cent of those, are -100, 0, 100 in June, -100 / root 3
  // twice and 200 / root 3 in July; the deficits -100 and -200 / root 3 add up to the line,
  // -100 and -100 (1 + 2 / root 3). So the BMI of July is -4 (1 + 1 / root 3) / (1 + 2 / root 3)
  // in 2001 and -4 / (root 3 + 2) in 2002; millimetres without the deviations would give -8 / 3
  // and -4 / 3.
  write_file("t", text_of({year_line(2001, 100, 200), year_line(2002, 100, 200),
                           year_line(2003, 100, 200)}));
  write_file("p", text_of({year_line(2001, 100, 100), year_line(2002, 200, 100),
                           year_line(2003, 300, 400)}));
  run({"ari", "", "t", "", "p", "", "6", "7"});
  EXPECT_THAT(lines_from(read_file("zzzari.out"), "BMI by year", 5),
              ElementsAre(testing::_, "  Year    JUN    JUL", "  2001 -4.000 -2.928",
                          "  2002  0.000 -1.072", "  2003  4.000  4.000"));
}

TEST_F(Ari, StopsWithoutTwoCommonYearsAndAtAGap) {
  write_file("whole",
             text_of({year_line(2001, 1, 2), year_line(2002, 1, 2), year_line(2003, 1, 2)}));
  write_file("late", text_of({year_line(2003, 1, 2), year_line(2004, 1, 2)}));
  write_file("gap", text_of({year_line(2001, 1, 2), year_line(2003, 1, 2)}));
  EXPECT_THAT(attempt({"ari", "", "whole", "", "late", ""}).errors,
              HasSubstr(">> No common interval"));
  EXPECT_THAT(files(), ElementsAre("gap", "late", "whole"));
  EXPECT_THAT(attempt({"ari", "", "gap", "f", "whole", ""}).errors,
              HasSubstr("File gap has no value for JAN 2002"));
  // A gap typed as -999 is a gap too, and not a temperature of -99.9.
  write_file("typed",
             text_of({year_line(2001, 1, 2), year_line(2002, -999, 2), year_line(2003, 1, 2)}));
  EXPECT_THAT(attempt({"ari", "b", "typed", "", "whole", ""}).errors,
              HasSubstr("File typed has no value for JAN 2002"));
}

TEST(AridityIndices, AvoidDivisionByZeroOrAreUndefined) {
  const auto index = [](auto formula, float temperature, float precipitation) {
    return formula(ari::Weather{std::vector(12, temperature), std::vector(12, precipitation)});
  };
  EXPECT_THAT(index(ari::lang, 0, 10), Optional(FloatNear(600, 0.01F)));
  EXPECT_THAT(index(ari::de_martonne, -10, 10), Optional(FloatNear(-120, 0.01F)));
  EXPECT_THAT(index(ari::precipitation_ratio, -12.2F, 1), Optional(FloatNear(-196.8F, 0.01F)));
  EXPECT_EQ(index(ari::emberger, 5, 10), std::nullopt);
  EXPECT_EQ(index(ari::precipitation_effectiveness, 5, -1), std::nullopt);
  EXPECT_EQ(index(ari::precipitation_effectiveness, -5, 10),
            index(ari::precipitation_effectiveness, -2, 10));
  EXPECT_EQ(index(ari::heat_index, -5, 10), 0);
  EXPECT_EQ(index(ari::thermal_efficiency, -5, 10), 0);
  EXPECT_EQ(ari::moisture_class(128), "HYPERHUMID");
  EXPECT_EQ(ari::moisture_class(15.9F), "ARID");
}

}  // namespace
}  // namespace kez::test
