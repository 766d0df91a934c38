/*
 * Checks the tables, one row to a year and one column to a series, that yux builds from data
 * files. The answers run in prompt order: table file, span, delimiter, a filler for missing cells
 * if the span is inclusive, headings, then the data files. The parameterized test feeds a table
 * back through yur and through yux itself.
 */
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Yux = Dialogue;

// ABC01 covers 1901 to 1903, FAR only 1901 and ABC02 1902 to 1904, so no year is common to all
// three.
const std::string kTrees = text_of({"ABC01   1901   100   200   300   999",  //
                                    "FAR     1951    50   999",              //
                                    "ABC02   1902    81   125   250   999"});

TEST_F(Yux, InclusiveTableTakesSeriesMonthsAndNames) {
  write_file("trees", kTrees);
  write_file("rain", text_of({"Station 9", "1901   11   12   13", "1902   21   22   23"}));
  write_file("names", text_of({"first", "second year"}));
  const std::string screen = run({"yux", "table", "", ",", "NA", "i",  //
                                  "trees", "M", "", "n", "y", "rain", "T", "2", "", "", "names"});
  // Inclusive keeps the union of the years, with NA in the gaps. The names run out after two rows,
  // and "second year" is cut to eight characters. Station takes the second month, 12 becoming
  // 1.200.
  EXPECT_EQ(read_file("table"), text_of({"  4_Col,Ident   ,ABC01   ,ABC02   , Station",
                                         "1901,first   ,   1.000,NA      ,   1.200",
                                         "1902,second y,   2.000,   0.810,   2.200",
                                         "1903,NA      ,   3.000,   1.250,NA      ",
                                         "1904,NA      ,NA      ,   2.500,NA      "}));
  EXPECT_THAT(screen, HasSubstr("FILE   3 OF DATA"));
  EXPECT_THAT(screen, HasSubstr("   4 columns spanning 1901 to 1904     4 years"));
}

TEST_F(Yux, ExclusiveTableDropsOnlyTheSeriesThatDoesNotOverlap) {
  write_file("trees", kTrees);
  const std::string screen =
      run({"yux", "table", "e", "\t", "", "trees", "M", "a", "One", "Far", "Second", "", ""});
  // Without FAR the other two share 1902 and 1903; without ABC02 only 1901 would be left.
  EXPECT_EQ(occurrences(screen, "Series does not overlap; not in new file"), 1);
  EXPECT_EQ(read_file("table"), text_of({"  2_Col\t    One \t Second ", "1902\t   2.000\t   0.810",
                                         "1903\t   3.000\t   1.250"}));
}

TEST_F(Yux, EarlyYearsAreWideAndAnUnnamedColumnRemovesTheHeadings) {
  write_file("old",
             text_of({"       1=N   -1001=I A" + std::string(46, ' ') + "  0(80F1.0)~", "1",
                      "       1=N   -1000=I B" + std::string(46, ' ') + "  0(80F1.0)~", "2"}));
  run({"yux", "table", "", ";", "#", "", "old", "a", "", "", ""});
  // Built by count, because a string made from a plain literal would end at the first null.
  const std::string null(8, '\0');
  // The year takes six columns instead of four, and the answer "#" fills a missing cell with eight
  // nulls.
  EXPECT_EQ(read_file("table"),
            text_of({" -1001;   1.000;" + null, " -1000;" + null + ";   2.000"}));
}

TEST_F(Yux, TakesNoMoreThan79Series) {
  std::string many;
  // 100 to 179 is 80 series, one more than the table takes.
  for (int number = 100; number < 180; ++number) {
    many += formatted("(I3,T9,'1901   100   999'/)", number);
  }
  write_file("many", many);
  const std::string screen = run({"yux", "table", "e", "", "i", "many", "M", "a", ""});
  EXPECT_THAT(screen, HasSubstr(" Data capacity filled with  79 series"));
  EXPECT_THAT(read_file("table"), testing::StartsWith(" 79_Col 100      101 "));
}

TEST_F(Yux, StopsAtAValueThatTheTableCannotHold) {
  write_file("flow", text_of({"Flow", "1901 5", "1902 12000"}));
  const Transcript stopped = attempt({"yux", "table", "e", "", "i", "flow", "2", "a", "", ""});
  EXPECT_EQ(stopped.status, 1);
  // With three decimals 12000.000 needs nine characters, and a cell has eight.
  EXPECT_THAT(stopped.errors, HasSubstr("too wide for the table in year 1902"));
  EXPECT_THAT(files(), testing::Not(testing::Contains("table")));
}

class YuxDelimiter : public Dialogue, public testing::WithParamInterface<std::string> {};

TEST_P(YuxDelimiter, TableReadsBackThroughYurAndAsASpreadsheet) {
  write_file("trees", kTrees);
  // The filler is a number, so that yur can read the rows with gaps as whole rows.
  run({"yux", "table", "", GetParam(), "   0.000", "i", "trees", "M", "y", "n", "y", "", ""});

  run({"yur", "table", "", "1901", "3", "series", "", "Years", "ABC01", "ABC02"});
  const std::vector<Series> read = series_in(read_file("series"));
  ASSERT_EQ(read.size(), 3U);
  // The year column is read as a series too, so ABC02 is at index 2, and its 1901 value is the
  // filler.
  EXPECT_EQ(read[2].span(), (YearSpan{1901, 1904}));
  EXPECT_THAT(read[2].values, testing::Pointwise(testing::FloatEq(), {0.0F, 0.81F, 1.25F, 2.5F}));

  run({"yux", "again", "", GetParam(), "0", "", "table", "S", "", "a", "", "", ""});
  const std::string table = read_file("table");
  // The empty name leaves out the headings, so the copy must equal the table from its first year
  // on.
  EXPECT_EQ(read_file("again"), table.substr(table.find("1901")));
}

INSTANTIATE_TEST_SUITE_P(Yux, YuxDelimiter, testing::Values(" ", ",", "\t"));

}  // namespace
}  // namespace kez::test
