/*
 * Checks the three formats that give one value to a line: value and year, single column, and year
 * and value. Most tests pass lines through Reading and compare both the series and the messages on
 * the screen. The recurring question is where one series ends and the next begins: at an end line,
 * a title, a blank line or a year that does not follow. The last test calls datv1 itself, because
 * it has to rewind the file between two reads.
 */
#include "files/column_formats.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

TEST(ColumnFormats, ValueAndYear) {
  // The blank line counts as a value of 0 for 1903 and does not end the series. The second series
  // is delivered although the file ends without an end line.
  const Reading reading({"A title line", "      0.85  1901 Oak wood", "       1.5  1902", "",
                         "=<FIN>=", "         2    -3 No end line"},
                        DataFormat::value_year);
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("Oak wood", 1901, {0.85F, 1.5F, 0}),
                                          IsSeries("No end line", -3, {2})));
  EXPECT_THAT(lines_from(reading.screen, "Title:", 2), ElementsAre(" Title:", " A title line"));
}

TEST(ColumnFormats, SingleColumn) {
  // A title directly followed by another gives way to it, so Replaced names nothing. 1.5E2 does
  // not pass for a value here: it ends First and becomes the next title. The blank line ends that
  // series, and 3 starts one without a title. Last has no values and gives no series.
  const Reading reading({"Replaced", "First", "1.2", "1.4", "1.5E2", "2", "", "3", "Last"},
                        DataFormat::single_column);
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("First", 1, {1.2F, 1.4F}),
                                          IsSeries("1.5E2", 1, {2}), IsSeries("", 1, {3})));
}

TEST(ColumnFormats, YearAndValue) {
  // 1953 does not follow 1951, so it starts a new series. 1960 stands alone and is not the
  // expected 1954, which makes it a title. Year 0 follows year -1 without a gap.
  const Reading reading({"1950 1", "1951,2", "1953 3", "1960", "-1 4", "0 5"},
                        DataFormat::year_value);
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("", 1950, {1, 2}), IsSeries("", 1953, {3}),
                                          IsSeries("1960", -1, {4, 5})));
  EXPECT_EQ(reading.screen,
            " >> Series without a title is divided before the line of 1953, which does not "
            "continue it\n");
}

TEST(ColumnFormats, AGapOrAStepBackInTheYearsBeginsASeriesUnderTheSameTitle) {
  // Both lists hold the same years and values, so one set of expectations serves both formats:
  // 1965 leaves a gap after 1962, and 1960 steps back from 1966.
  const Lines year_value = {"Site", "1961 1.98", "1962 1.76", "1965 1.50", "1966 1.40", "1960 2"};
  const Lines value_year = {"      1.98  1961 Site", "      1.76  1962", "      1.50  1965",
                            "      1.40  1966",      "         2  1960", "=<FIN>="};
  for (const auto& [lines, format] : {std::pair(year_value, DataFormat::year_value),
                                      std::pair(value_year, DataFormat::value_year)}) {
    const Reading reading(lines, format);
    EXPECT_THAT(reading.series,
                ElementsAre(IsSeries("Site", 1961, {1.98F, 1.76F}),
                            IsSeries("Site", 1965, {1.5F, 1.4F}), IsSeries("Site", 1960, {2})));
    EXPECT_THAT(lines_of(reading.screen),
                ElementsAre(" >> Series Site is divided before the line of 1965, which does not "
                            "continue it",
                            " >> Series Site is divided before the line of 1960, which does not "
                            "continue it"));
  }
  // A value line need not give its year.
  EXPECT_THAT(Reading({"      1.98  1961 Site", "      1.76", "      1.50      ", "=<FIN>="},
                      DataFormat::value_year)
                  .series,
              ElementsAre(IsSeries("Site", 1961, {1.98F, 1.76F, 1.5F})));
}

TEST(ColumnFormats, NamesALineThatDoesNotReadAndDividesWhereAYearIsMissing) {
  // The message names 1962, the last year that was read, since the year of the bad line itself may
  // be unreadable.
  const std::string unread =
      " >> Series Site has a line after 1962 that does not read; its values are not read";
  const std::string divided =
      " >> Series Site is divided before the line of 1964, which does not continue it";
  struct Case {
    Lines lines;
    DataFormat format;
    // The expected series are matchers, so a row can list as many as its lines should give, in
    // file order.
    std::vector<Matcher<Series>> series;
    std::vector<std::string> screen;
  };
  // In the first row 1963 has no readable value. Its line is reported and skipped, and 1964 then
  // no longer follows 1962, so it opens a second series under the same title instead of moving
  // into the place of 1963.
  const Case cases[] = {
      {{"Site", "1961 1.98", "1962 1.76", "1963 nan", "1964 1.40"},
       DataFormat::year_value,
       {IsSeries("Site", 1961, {1.98F, 1.76F}), IsSeries("Site", 1964, {1.4F})},
       {unread, divided}},
      {{"Site", "1961 1.98", "1962 1.76", "1.2x 1963", "1964 1.40"},
       DataFormat::year_value,
       {IsSeries("Site", 1961, {1.98F, 1.76F}), IsSeries("Site", 1964, {1.4F})},
       {unread, divided}},
      // A year alone, where the next year belongs, is a line that does not read, not a title.
      {{"Site", "1961 1.98", "1962 1.76", "1963", "1964 1.40"},
       DataFormat::year_value,
       {IsSeries("Site", 1961, {1.98F, 1.76F}), IsSeries("Site", 1964, {1.4F})},
       {unread, divided}},
      // A blank line between years that follow one another divides nothing.
      {{"Site", "1961 1.98", "1962 1.76", "", "1963 1.40"},
       DataFormat::year_value,
       {IsSeries("Site", 1961, {1.98F, 1.76F, 1.4F})},
       {unread}},
      // Nor before a title or at the end of the file; nor is a title a line that does not read.
      {{"Oak", "1961 1", "", "Ash 1962", "1961 2", ""},
       DataFormat::year_value,
       {IsSeries("Oak", 1961, {1}), IsSeries("Ash 1962", 1961, {2})},
       {}},
      {{"      1.98  1961 Site", "      1.76  1962", "       nan  1963", "      1.40  1964",
        "=<FIN>="},
       DataFormat::value_year,
       {IsSeries("Site", 1961, {1.98F, 1.76F}), IsSeries("Site", 1964, {1.4F})},
       {unread, divided}},
      // A line after it that gives no year stands for the year after that of the line.
      {{"      1.98  1961 Site", "      1.76", "      1.2x  1963", "      1.40", "=<FIN>="},
       DataFormat::value_year,
       {IsSeries("Site", 1961, {1.98F, 1.76F}), IsSeries("Site", 1964, {1.4F})},
       {unread, divided}},
      // A line with a year and a title begins a series of its own, whatever its year; text after
      // a value without a year is not read.
      {{"      1.98  1961 Ash", "      1.76  1962", "    2.0000  1950 Elm", "    2.1000  1951",
        "      1.50  1952 Oak", "      1.60       Note", "=<FIN>="},
       DataFormat::value_year,
       {IsSeries("Ash", 1961, {1.98F, 1.76F}), IsSeries("Elm", 1950, {2, 2.1F}),
        IsSeries("Oak", 1952, {1.5F, 1.6F})},
       {}},
  };
  for (const Case& file : cases) {
    const Reading reading(file.lines, file.format);
    // The fourth line tells the rows apart in a failure message. A new row needs at least four
    // lines, because at throws on a shorter one.
    EXPECT_THAT(reading.series, ElementsAreArray(file.series)) << file.lines.at(3);
    // The rows with an empty list also require that nothing at all was said.
    EXPECT_THAT(lines_of(reading.screen), ElementsAreArray(file.screen)) << file.lines.at(3);
  }
}

TEST(ColumnFormats, ATitleDoesNotOutlastARewind) {
  ScriptedRun scripted;
  DataFile& file = scripted.data("1\nSecond\n2\n", DataFormat::single_column);
  // To find the end of the first series this read has to go as far as the line Second, which is
  // the title of the next one. The result itself is not needed.
  datv1(file);
  file.rewind();
  // If the title were kept across the rewind, the series with the value 1 would come back as
  // Second.
  EXPECT_THAT(datv1(file), Optional(IsSeries("", 1, {1})));
}

}  // namespace
}  // namespace kez::test
