#include "platform/text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Cld = Dialogue;

/// A line of the report with these texts at these columns of a panel.
std::string panel_line(std::initializer_list<std::pair<int, std::string_view>> texts) {
  Text<84> line;
  for (const auto& [column, text] : texts) line.put(4 + column, text);
  return std::string(trimmed(line));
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

TEST_F(Cld, LimitsTheSpanAndBearsARecordWithoutVariation) {
  write_file("flat", text_of({"2001    0    0"}));
  const std::string screen = run({"cld", "", "flat", "flat", "", "", "1", "4097", "2001", "2001"});
  EXPECT_THAT(screen, HasSubstr("Limit of4096 years"));
  EXPECT_THAT(screen, HasSubstr(" Diagrams  2001  2001     1 years"));
  EXPECT_EQ(occurrences(read_file("zzzcld.out"), "  T   T  "), 2);
}

}  // namespace
}  // namespace kez::test
