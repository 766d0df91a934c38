/*
 * Feeds small tables through the spreadsheet reader and checks the series, the prompts and the
 * warnings that come out. One path reads a table directly as series, one for each column; the
 * other runs the conversion dialogue into a scratch file and reads that back as Compact. Both take
 * their answers from a script, so the number and order of the answers must match the questions
 * asked.
 */
#include "files/spreadsheet.hpp"

#include "files/reading.hpp"
#include "support/in_folder.hpp"

namespace kez::test {
namespace {

using namespace testing;

/// What the dialogue writes, read back.
Reading converted(const Lines& table, const Lines& answers) {
  // The table goes in as scripted data and the result goes to unit 2, a scratch file. Reading its
  // lines again as Compact also checks that the dialogue writes a well-formed file.
  ScriptedRun scripted(answers);
  DataFile& compact = scripted.run.files.arch(2, Scratch{});
  datrs(scripted.data(text_of(table), DataFormat::spreadsheet), compact);
  return {lines_of(compact), DataFormat::compact};
}

/// A table in a file of its own, whose name the messages give.
class SpreadsheetFile : public InFolder {
 protected:
  /// All series of the table, read from the file "site.csv", and what reading them showed.
  static std::pair<std::vector<Series>, std::string> read(const Lines& table) {
    // The table needs a real file because the warnings quote its name. The first answer names that
    // file and the empty one accepts the first year offered.
    write_file("site.csv", text_of(table));
    ScriptedRun scripted({"site.csv", ""});
    DataFile& file = scripted.run.files.arch(1, ExistingFile{"TABLE"});
    file.QFMT = DataFormat::spreadsheet;
    std::vector<Series> series = read_all_series(file);
    return {std::move(series), scripted.console.screen()};
  }
};

TEST_F(SpreadsheetFile, ReadsAsOneSeriesForEachColumnAfterTheYears) {
  const auto [series, screen] = read({"Site", "Year A B", "1950 1.5 0", "1951,2,5", "1952 3 6 77"});
  EXPECT_THAT(series, ElementsAre(IsSeries("   1_Col", 1950, {1.5F, 2, 3}),
                                  IsSeries("   2_Col", 1950, {0, 5, 6})));
  EXPECT_THAT(
      lines_from(screen, "Rows", 6),
      ElementsAre("     3 Rows   3 Columns       9 Data   2 Header lines    5 Data lines",
                  " >> Line 5 of site.csv does not give a whole row; a missing value needs a "
                  "number",
                  " First year of data  <   1950>:", " Title:", " Site", " Title:"));
}

TEST_F(SpreadsheetFile, NamesTheFirstLineThatDoesNotGiveAWholeRow) {
  const std::vector<std::pair<Lines, std::string>> cases = {
      {{"Site 1", "Year A B", "1950 1 2", "1951,3,4"}, ""},
      {{"Year A B", "1950 1", "1951 2 3", "1952 4 5"}, "Line 3"},  // a number dropped
      {{"Year A B", "1950 NA 1", "1951 2 3"}, "Line 2"},           // a row passed over
      {{"1950,1,2", "1951,,3", "1952,4,5"}, "Line 2"},             // a row that ends the table
  };
  for (const auto& [table, line] : cases) {
    const std::string screen = read(table).second;
    // The first check counts warnings for whatever line, so a second warning that names another
    // line would fail too.
    EXPECT_EQ(occurrences(screen, "whole row"), line.empty() ? 0 : 1) << table[1];
    if (!line.empty()) {
      EXPECT_EQ(occurrences(screen, " >> " + line +
                                        " of site.csv does not give a whole row; a missing "
                                        "value needs a number\n"),
                1);
    }
  }
}

TEST(Spreadsheet, KeepsAFirstColumnThatIsNotYearsAndEndsAtAShortRow) {
  // 1950 and 1952 are not consecutive, so the first column is data and the first year must be
  // asked for. The largest int is refused, as the second row's year would overflow, and -7 is
  // taken at the second prompt. The lone 3 ends the table, which leaves one row after it.
  const Reading reading({"1950 1", "1952 2", "3", "1953 4"}, DataFormat::spreadsheet,
                        {"2147483647", "-7"});
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("   1_Col", -7, {1950, 1952}),
                                          IsSeries("   2_Col", -7, {1, 2})));
  EXPECT_EQ(occurrences(reading.screen, " First year of data: "), 2);
  EXPECT_THAT(reading.screen, HasSubstr("rows after it left out: 1"));
}

TEST(Spreadsheet, CopesWithOneColumnOrNone) {
  EXPECT_THAT(Reading({"4", "2"}, DataFormat::spreadsheet, {"1"}).series,
              ElementsAre(IsSeries("   1_Col", 1, {4, 2})));
  EXPECT_THAT(Reading({"only text"}, DataFormat::spreadsheet).screen, HasSubstr("no rows"));
}

TEST(Spreadsheet, ConvertsEachOpenFileOnceAndApart) {
  // Each conversion takes one answer. Two are scripted for three reads, so the read after the
  // rewind has to reuse what was already converted.
  ScriptedRun scripted({"", ""});
  DataFile& first = scripted.data("1950 1\n", DataFormat::spreadsheet, 1);
  // The second file is converted while the first is still open, so a result shared between units
  // would show up as wrong years or values.
  DataFile& second = scripted.data("1800 2\n", DataFormat::spreadsheet, 2);
  EXPECT_THAT(datol(first), Optional(IsSeries("   1_Col", 1950, {1})));
  EXPECT_THAT(datol(second), Optional(IsSeries("   1_Col", 1800, {2})));
  first.rewind();
  EXPECT_THAT(datol(first), Optional(IsSeries("   1_Col", 1950, {1})));
}

TEST(Spreadsheet, SavesRowsApartOrAsOneSeries) {
  const Lines table = {"Dropped", "Kept", "1 2", "3 4"};
  const Reading apart = converted(table, {"R", "N", "", "Y"});
  EXPECT_THAT(apart.series,
              ElementsAre(IsSeries("Row    1", 1, {1, 2}), IsSeries("Row    2", 1, {3, 4})));
  EXPECT_THAT(apart.screen, AllOf(HasSubstr("Kept"), Not(HasSubstr("Dropped"))));
  // Without the choice of separate rows, the rows are joined end to end into one series of four
  // values.
  EXPECT_THAT(converted(table, {"R", "", "", ""}).series,
              ElementsAre(IsSeries("     4=N", 1, {1, 2, 3, 4})));
}

TEST(Spreadsheet, TrimsTheZerosOfEachChosenColumnFromTheTablesFirstYear) {
  // In this dialogue the years count as column 1. Column 3 holds 0, 0, 3, 0 from 1950, so only the
  // 3 of 1952 remains. Column 4 holds 0, 1, 2, 0 and starts in 1951 but keeps its last zero.
  // Column 5 is all zeros and gives no series, and the 99 among the answers lies beyond the table.
  const Lines table = {"1950 9 0 0 0", "1951 9 0 1 0", "1952 9 3 2 0", "1953 9 0 0 0"};
  EXPECT_THAT(converted(table, {"", "", "3", "99", "", "", "", "Y", "", ""}).series,
              ElementsAre(IsSeries("   3_Col", 1952, {3}), IsSeries("   4_Col", 1951, {1, 2, 0})));
}

}  // namespace
}  // namespace kez::test
