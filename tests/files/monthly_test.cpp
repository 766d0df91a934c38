/*
 * Checks how cldmr turns lines of a year and twelve monthly fields into one table per call, and
 * how write_monthly_line writes such a line. Fields are five columns wide and hold tenths.
 * Successive calls on the same file go on from where the last table ended, so the order of calls
 * matters in the tests that expect several tables.
 */
#include "files/monthly.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

/// A line with the same field in every month.
std::string year_line(const std::string& year, const std::string& field = "   12") {
  // The caller gives the year with its blanks, because its width decides the layout: " 1950" moves
  // all the months one column to the right of where "1950" puts them.
  return year + formatted("(12A)", Lines(kMonths, field));
}

TEST(Monthly, FillsWhatIsMissingAndSummarizesTheTable) {
  ScriptedRun scripted;
  TextFile report;
  const Lines lines = {"      indented",
                       "Station",
                       "Further title",
                       "1950  123     -9999 4.56    1    1    1    1    1    1    0",
                       "",
                       "1953    1    1    1    1    1    1    1    1    1    1-9999    1"};
  // The blank line between 1950 and 1953 does not end the table, and the indented line does not
  // become its title.
  const auto data = cldmr(scripted.data(text_of(lines), DataFormat::monthly), &report);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->table.title, "Station");
  EXPECT_EQ(data->table.span(), (YearSpan{1950, 1953}));
  // A typed point overrides the tenths: 4.56 stays 4.56, while 123 becomes 12.3.
  EXPECT_EQ(data->table.at(1950, 4), 4.56F);
  // January to March are 123, a blank field and -9999; the blank and the -9999 both become YMIS.
  EXPECT_THAT(std::vector(data->table.values.begin(), data->table.values.begin() + 3),
              ElementsAre(12.3F, YMIS, YMIS));
  // No line exists for 1952; the gap up to 1953 is filled with YMIS so that the years stay
  // consecutive.
  EXPECT_EQ(data->table.at(1952, 12), YMIS);
  EXPECT_EQ(data->table.at(1953, 12), 0.1F);
  EXPECT_EQ(data->months_with_data, 10);
  EXPECT_THAT(
      lines_from(scripted.console.screen(), "Further", 5),
      ElementsAre(" Further title", " >>> Sbr CLDMR: Years skipped, taken as missing: 1951 to 1952",
                  " Span  1950  1953     4 years", " Month 11 has no data",
                  "      26 missing data"));
  // The report has the title and the summary, but not the skipped years or the empty month that
  // the screen shows between them.
  EXPECT_THAT(lines_from(text_of(lines_of(report)), "Further", 3),
              ElementsAre("         Further title", "         Span  1950  1953     4 years",
                          "          26 missing data"));
}

TEST(Monthly, NoticesTheVarnholtLayoutAlsoWhenTheFirstValuesAreNegative) {
  for (const auto& [field, value] : {std::pair{"  123", 12.3F}, {" -123", -12.3F}}) {
    const Reading reading({year_line(" 1950", field), year_line(" 1951", field)},
                          DataFormat::monthly);
    // Both years come back as one series of 24 values, month after month, starting at 1950.
    EXPECT_THAT(reading.series, ElementsAre(IsSeries("", 1950, std::vector(24, value))));
    EXPECT_THAT(lines_of(reading.screen),
                ElementsAre(" Varnholt meteorological format", " Span  1950  1951     2 years",
                            " Sbr CLDMR: End of file"));
  }
}

TEST(Monthly, EndsATableWithoutSummaryAndGoesOnFromThere) {
  // Each ending is a line placed after 1950 and 1951, with the message it must cause. The year
  // drop names 1952, the year expected next, so repeating 1951 already counts as a drop.
  const std::pair<std::string, std::string> endings[] = {
      {"Next station", ""},
      {year_line("1951"), " >>> Sbr CLDMR: Year drops from 1952 to 1951\n"},
      {year_line(" 1952"), " >>> Sbr CLDMR: Table ends at a change of layout in 1952\n"},
      {year_line("   0"), " >>> Sbr CLDMR: Table ends at a year before 1000:     0\n"},
  };
  for (const auto& [line, message] : endings) {
    ScriptedRun scripted;
    DataFile& file =
        scripted.data(text_of({year_line("1950"), year_line("1951"), line, year_line("1700")}),
                      DataFormat::monthly);
    const MonthlyData first = cldmr(file).value();
    EXPECT_EQ(first.table.span(), (YearSpan{1950, 1951}));
    EXPECT_EQ(first.months_with_data, 12);
    // The line that ended the first table is used up, so the second table starts at 1700 and not
    // at that line. Only this table, ended by the end of the file, shows its span.
    EXPECT_EQ(cldmr(file).value().table.first_year, 1700);
    EXPECT_EQ(scripted.console.screen(), message + " Span  1700  1700     1 years\n");
  }
}

using MonthlyFileTest = InFolder;

TEST_F(MonthlyFileTest, WarnsOnceOfAYearThatDoesNotReadButNotOfTitles) {
  std::string damaged = year_line("1954");
  // Columns 10 to 14 are the February field, so the line keeps a readable year but has one month
  // that is no number.
  damaged.replace(9, 5, "  ---");
  write_file("station.pre",
             text_of({year_line("1950"), year_line("1951"), "1951-1980 means", year_line("1952"),
                      year_line("1953"), damaged, year_line("1955")}));
  ScriptedRun scripted({"station.pre"});
  DataFile& file = scripted.run.files.arch(1, ExistingFile{"CLIMATE"});
  // The second pass meets the damaged line again after the rewind, yet the warning may show only
  // once for the file.
  for (int reading = 0; reading < 2; ++reading) {
    file.rewind();
    EXPECT_EQ(cldmr(file).value().table.span(), (YearSpan{1950, 1951}));
    EXPECT_EQ(cldmr(file).value().table.span(), (YearSpan{1952, 1953}));
  }
  EXPECT_EQ(occurrences(scripted.console.screen(),
                        " >> The table of station.pre ends before its line of 1954, which does "
                        "not read as numbers\n"),
            1);
  // No other warning may appear, in particular none for "1951-1980 means", a title that starts
  // like a year. Notices that begin with " >>> " do not match this text.
  EXPECT_EQ(occurrences(scripted.console.screen(), " >> "), 1);
}

TEST(Monthly, WritesTenthsOrStopsNamingTheYear) {
  TextFile file;
  // Halves round away from zero: 122.5 tenths become 123 and -2.5 become -3.
  write_monthly_line(1950, std::vector{12.25F, YMIS, -0.25F}, file);
  // 10000 is 100000 in tenths, six columns for a field of five.
  EXPECT_THAT([&] { write_monthly_line(1951, std::vector{10000.0F}, file); }, StopsWith("1951"));
  // The reader takes no year before 1000.
  EXPECT_THAT([&] { write_monthly_line(999, std::vector{1.0F}, file); }, StopsWith("999"));
  // The two calls that stopped left nothing in the file.
  EXPECT_THAT(lines_of(file), ElementsAre("1950  123-9999   -3"));
}

}  // namespace
}  // namespace kez::test
