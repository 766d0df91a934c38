#include "platform/text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Cld = Dialogue;

using Marks = std::vector<std::pair<int, std::string_view>>;

/// A line of the report with these texts at these columns of a panel.
std::string panel_line(const Marks& texts) {
  Text<84> line;
  for (const auto& [column, text] : texts) line.put(4 + column, text);
  return std::string(trimmed(line));
}

/// A symbol over these months of a panel, 1 to 16, and the other texts.
Marks over(std::string_view symbol, std::initializer_list<int> months, Marks others = {}) {
  for (const int month : months) others.emplace_back(4 * month + 6, symbol);
  return others;
}

TEST_F(Cld, DrawsMeansAndYearsWithoutTheMissingMonths) {
  // The means run from 0 to 17 degrees and to 170 mm, so a row is 1 degree or 10 mm.
  write_file("t", text_of({"2001    0   20   40   60   80  100  170  120  110   70   50   30",
                           "2002-9999   20   40   60   80  100  170  120  110   70   50   30"}));
  write_file("p", text_of({"2001 1700    0  100  100  100  100  100  100  100  100  100  800"}));
  const std::string screen = run({"cld", "", "t", "p", "Hill", "e", "2002", "2147483647", ""});
  EXPECT_THAT(screen, HasSubstr(" Temperature:    2001  2002  Annual mean     7.083^C"));
  EXPECT_THAT(screen, HasSubstr("  2002 no precipitation  2001  2001"));

  const std::string report = read_file("zzzcld.out");
  const Lines mean = lines_from(report, "Hill", 41);
  EXPECT_EQ(mean[0], panel_line({{1, "Hill"}, {44, "   7.1 C   340 mm"}}));
  EXPECT_EQ(mean[1], panel_line({{1, " T  2  P  1"}}));
  EXPECT_EQ(mean[2], panel_line({{34, "T"}, {55, "  17.0"}}));
  EXPECT_EQ(mean[10], panel_line({{26, "T"}, {55, "   8.5"}}));
  EXPECT_EQ(mean[18], panel_line({{10, "T"}, {55, "   0.0"}}));
  EXPECT_EQ(mean[22], panel_line({{10, "P"}, {58, "170"}}));
  EXPECT_EQ(mean[30], panel_line({{54, "P"}, {59, "85"}}));
  EXPECT_EQ(mean[38], panel_line({{14, "P"}, {60, "0"}}));

  // 2002 runs from 2 degrees. Its January, and the months after the record, show only their means.
  const Lines year = lines_from(report.substr(report.rfind(" MEAN ")), "Hill", 21);
  EXPECT_EQ(year[18], panel_line({{10, "t"}, {14, "T"}, {58, "t"}, {62, "t"}, {71, "   2.0"}}));
  EXPECT_EQ(year[20],
            "      2002  Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec:Jan Feb Mar Apr  2003");

  // A January typed as -999 is missing in the same way.
  write_file("t", text_of({"2001    0   20   40   60   80  100  170  120  110   70   50   30",
                           "2002 -999   20   40   60   80  100  170  120  110   70   50   30"}));
  EXPECT_THAT(run({"cld", "b", "t", "p", "Hill", "e", ""}),
              HasSubstr(" Temperature:    2001  2002  Annual mean     7.083^C"));
}

TEST_F(Cld, AveragesEveryYearAndDrawsTheRainOfAYearFromZero) {
  // Every month but January and July has 10 degrees and 10 mm. The years differ in those two, so
  // that the long-term means are 5 and 17 degrees, and 30 mm in both.
  write_file("t", text_of({"2001    0  100  100  100  100  100  170  100  100  100  100  100",
                           "2002  100  100  100  100  100  100  170  100  100  100  100  100"}));
  write_file("p", text_of({"2001  100  100  100  100  100  100  500  100  100  100  100  100",
                           "2002  500  100  100  100  100  100  100  100  100  100  100  100"}));
  const std::string screen = run({"cld", "", "t", "p", "Hill", "e", "2002", ""});
  EXPECT_THAT(screen, HasSubstr(" Temperature:    2001  2002  Annual mean    10.167^C"));

  // A row is 12 / 17 degree and 30 / 17 mm: 10 degrees stand 7 rows above 5, and 10 mm 6 above 0.
  const std::string report = read_file("zzzcld.out");
  const Lines mean = lines_from(report, "Hill", 41);
  EXPECT_EQ(mean[0], panel_line({{1, "Hill"}, {44, "  10.2 C   160 mm"}}));
  EXPECT_EQ(mean[2], panel_line(over("T", {7}, {{55, "  17.0"}})));
  EXPECT_EQ(mean[10], panel_line({{55, "  11.0"}}));
  EXPECT_EQ(mean[11], panel_line(over("T", {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})));
  EXPECT_EQ(mean[18], panel_line(over("T", {1}, {{55, "   5.0"}})));
  EXPECT_EQ(mean[22], panel_line(over("P", {1, 7}, {{59, "30"}})));
  EXPECT_EQ(mean[30], panel_line({{59, "15"}}));
  EXPECT_EQ(mean[32], panel_line(over("P", {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})));

  // In 2002 the rain runs from 0 to 50 mm, a row being 50 / 17 mm: 10 mm stand 3 rows above 0,
  // and the means of 30 mm 10 rows, marked where the year does not cover them.
  const Lines year = lines_from(report.substr(report.rfind(" MEAN ")), "Hill", 41);
  EXPECT_EQ(year[22], panel_line(over("P", {1}, {{75, "50"}})));
  EXPECT_EQ(year[28], panel_line(over("r", {1, 7, 13})));
  EXPECT_EQ(year[30], panel_line({{75, "25"}}));
  EXPECT_EQ(year[35],
            panel_line(over("P", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, over("r", {14, 15, 16}))));
  EXPECT_EQ(year[38], panel_line({{76, "0"}}));
}

TEST_F(Cld, LimitsTheSpanAndBearsARecordWithoutVariation) {
  write_file("flat", text_of({"2001    0    0"}));
  const std::string screen = run({"cld", "", "flat", "flat", "", "", "1", "4097", "2001", "2001"});
  EXPECT_THAT(screen, HasSubstr("Limit of4096 years"));
  EXPECT_THAT(screen, HasSubstr(" Diagrams  2001  2001     1 years"));
  EXPECT_EQ(occurrences(read_file("zzzcld.out"), "  T   T  "), 2);
}

}  // namespace
}  // namespace kez::test
