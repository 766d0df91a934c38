#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Yur = Dialogue;

TEST_F(Yur, ReadsByATypedFormatIntoMeasurements) {
  write_file("table",
             text_of({"Year  oak pine", "1901  120  3.5", "1902  n/a  n/a", "1903   80  0.5"}));
  const std::string screen = run({"yur", "table", "(4x,2f5", "(4x,2i5)", "(4x,2f5.2)",  //
                                  "100000", "1901", "80", "0", "2", "new", "m", "Oak", "Pine"});
  EXPECT_THAT(screen, HasSubstr(" Max number of columns is  79"));
  EXPECT_THAT(screen, HasSubstr(" >> Line 3 of table does not give a whole row; a missing value"
                                " needs a number\n"));
  EXPECT_THAT(screen, HasSubstr(" Spans  1901  1902        2 data"));
  EXPECT_EQ(read_file("new"),
            text_of({"Oak     1901   120    80   999", "Pine    1901   350    50   999"}));
}

TEST_F(Yur, NamesTheFirstLineThatDoesNotGiveAWholeRowWithoutAFormat) {
  const std::vector<std::pair<Lines, std::string>> cases = {
      {{"Year a b", "1950 1 2", "", "1951 3 4"}, ""},
      {{"1950 1", "2", "1951 3", "4"}, ""},                        // each row over two lines
      {{"1950 1 2", "1951 3", "1952 4 5", "1953 6 7"}, "Line 2"},  // completed from the next
      {{"Year a b", "1950 NA 1", "1951 2 3"}, "Line 2"},           // passed over before the rows
      {{"1950 1 2", "1951 3 4 5"}, "Line 2"},                      // a number dropped
  };
  for (char name = 'a'; const auto& [table, line] : cases) {
    const std::string file(1, name++);
    write_file(file, text_of(table));
    const std::string screen = run({"yur", file, "", "1950", "3", file + "new", "t", "0"});
    EXPECT_EQ(occurrences(screen, "whole row"), line.empty() ? 0 : 1) << table[1];
    if (!line.empty()) {
      EXPECT_THAT(screen, HasSubstr(" >> " + line + " of " + file + " does"));
    }
  }
}

TEST_F(Yur, TabTableHasTwentyCellsToALine) {
  write_file("table", text_of(Lines(22, "12.4")));
  for (const auto& [decimals, cell] : {std::pair{"0", "12"}, {"2", "12.40"}}) {
    run({"yur", "table", "", "", "22", cell, "t", "-1", decimals});
    std::string expected;
    for (int count = 0; count < 20; ++count) expected.append(cell).append("\t");
    EXPECT_EQ(read_file(cell), expected + "\n" + cell + "\t" + cell + "\n");
  }
}

TEST_F(Yur, WritesAValueBelowMinus512AsItIs) {
  // A table holds no absent rings: -600.5 is a value like any other in Compact.
  write_file("table", text_of({"1.25  -600.5", "2.5  3.5"}));
  run({"yur", "table", "", "1901", "2", "new", "", "Oak", "Pine"});
  const auto series = series_in(read_file("new"));
  ASSERT_EQ(series.size(), 2U);
  EXPECT_THAT(series[1].values, testing::ElementsAre(-600.5F, 3.5F));
}

TEST_F(Yur, ATableWithoutRowsIsAFailure) {
  write_file("table", "only words\n");
  EXPECT_EQ(attempt({"yur", "table", "", "1901", "2", "new", ""}).status, 1);
  EXPECT_THAT(files(), testing::Not(testing::Contains("new")));
}

// A stop, or '/', after the new file is opened leaves nothing of it, also when a series has been
// written to it.
TEST_F(Yur, AStopAfterTheFileIsOpenedLeavesNoFile) {
  write_file("table", text_of({"1.5  10000", "2.5  3.5"}));
  const std::vector<std::pair<Lines, int>> cases = {
      {{}, 1},                    // the input ends at the format of the new file
      {{"m"}, 1},                 // ... at the first title
      {{"m", "Oak"}, 1},          // ... at the second
      {{"m", "Oak", "/"}, 0},     // '/' there
      {{"m", "Oak", "Pine"}, 1},  // 10000 mm does not fit the Measurement format
  };
  for (const auto& [answers, status] : cases) {
    Lines dialogue = {"yur", "table", "", "1901", "2", "new"};
    dialogue.insert(dialogue.end(), answers.begin(), answers.end());
    EXPECT_EQ(attempt(dialogue).status, status) << answers.size() << " answers";
    EXPECT_THAT(files(), testing::Not(testing::Contains("new"))) << answers.size() << " answers";
  }
}

}  // namespace
}  // namespace kez::test
