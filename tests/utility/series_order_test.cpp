/*
 * Feeds alf series in Measurement format and reads what it writes back through series_in. The
 * cases cover sorting by identifier, the absent-ring code and the limit of 150 series.
 */
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Alf = Dialogue;

TEST_F(Alf, SortsByIdentifierAndKeepsEqualOnesInFileOrder) {
  write_file("trees", text_of({"B       1901   100   999", "A       1902   200   999",
                               "B       1903   300   999"}));
  const std::string screen = run({"alf", "trees", "M", "sorted", "Ridge"});
  EXPECT_THAT(screen, HasSubstr(" Alphanumeric order\n  A         B         B"));
  // The title is padded to 65 columns, and 12 characters in brackets follow.
  EXPECT_THAT(lines_of(read_file("sorted")).front(),
              testing::MatchesRegex("Ridge {60}\\[.{12}\\]"));

  // Without a title, the first line that "=" copies is a header.
  run({"alf", "trees", "M", "untitled", ""});
  run({"alf", "untitled", "again", "="});
  for (const char* name : {"sorted", "untitled", "again"}) {
    std::string order;
    for (const Series& series : series_in(read_file(name))) {
      order += formatted("(A,I5,F4.1,';')", series.title, series.first_year, series.values);
    }
    // A moves ahead of the B it followed in the input, while the two B series stay 1901 before
    // 1903.
    EXPECT_EQ(order, "A 1902 2.0;B 1901 1.0;B 1903 3.0;") << name;
  }
}

TEST_F(Alf, WritesAMeasurementFieldBelowMinus512AsTheAbsentRingCode) {
  // The field of -999 is an absent ring, not a width of -9.99 mm.
  write_file("trees", text_of({"B       1901   100  -999   250   999"}));
  EXPECT_THAT(
      run({"alf", "trees", "M", "sorted", ""}),
      HasSubstr(">> 1 ring of -999, in 1 series, was written as the absent-ring code -999"));
  const auto series = series_in(read_file("sorted"));
  ASSERT_EQ(series.size(), 1U);
  // Fields are hundredths, so 100 reads as 1.0 and 250 as 2.5, but -999 stays whole. The closing
  // 999 ends the series and is no value.
  EXPECT_THAT(series[0].values, testing::ElementsAre(1.0F, -999.0F, 2.5F));
}

TEST_F(Alf, Holds150SeriesInAnyOrder) {
  std::string reversed;
  // 250 down to 101 makes exactly 150 series in reverse order, so 250 must come last.
  for (int number = 250; number > 100; --number) {
    reversed += formatted("(I3,T9,'1901   100   999')", number) + "\n";
  }
  write_file("full", reversed);
  run({"alf", "full", "M", "sorted", ""});
  EXPECT_EQ(series_in(read_file("sorted")).back().title, "250");

  // One series more, the 151st, stops the program, and no output file may remain.
  write_file("over", reversed + "X       1901   100   999\n");
  const Transcript stopped = attempt({"alf", "over", "M", "none", ""});
  EXPECT_EQ(stopped.status, 1);
  EXPECT_THAT(stopped.errors, HasSubstr(">> Number of series over capacity"));
  EXPECT_THAT(files(), testing::Not(testing::Contains("none")));
}

}  // namespace
}  // namespace kez::test
