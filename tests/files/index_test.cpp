/*
 * Pins the columns of the Index format by writing series with trrw, then feeds written lines back
 * through Reading. An identifier takes six columns and a year four, followed by ten pairs of a
 * four-column index in thousandths and a three-column count. The reading tests take their input
 * from the writer, so they depend on the layout that the first tests fix.
 */
#include "files/index.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

// The default console is a temporary, so whatever trrw shows is lost here; a test that checks
// messages calls trrw itself.
Lines written(const Series& series, ScriptedConsole&& console = ScriptedConsole()) {
  TextFile file;
  trrw(series, console, file);
  return lines_of(file);
}

// A filler is 9990 in the index field and 0 in the count field, so a year without a value still
// takes its seven columns.
std::string fillers(int count) {
  std::string text;
  while (count-- > 0) text += "9990  0";
  return text;
}

TEST(Index, SetsEachYearInItsPlaceAmongFillers) {
  EXPECT_THAT(written({"CHRONOLOGY", 1950, {1, 0.8F, 1.2F}, {3, 4, 5}}),
              ElementsAre("CHRONO19501000  3 800  41200  5" + fillers(7)));
  // The decade runs from -60 to -51, so eight fillers stand before -52, yet the label is the first
  // year itself. The values end with the decade, so a whole line of fillers has to follow as the
  // end.
  EXPECT_THAT(
      written({"A", -52, {1, 2}, {0, 7}}),
      ElementsAre("A      -52" + fillers(8) + "1000  12000  1", "A      -50" + fillers(10)));
}

TEST(Index, BringsLargeIndicesAndCountsWithinTheirFields) {
  ScriptedConsole console;
  TextFile file;
  // An index of 12 would be 12000, five columns wide. The factor 0.1 applies to the whole series,
  // so 12 is written as 1200 and 0.5 as 50.
  trrw({"OAK", 1950, {12, 0.5F}, {1000, 2000}}, console, file);
  EXPECT_THAT(lines_of(file), ElementsAre("OAK   19501200999  50999" + fillers(8)));
  EXPECT_THAT(lines_of(console.screen()),
              ElementsAre(" >> Sbr TRRW: Series OAK      max value   12.000 multiplied by  0.10000",
                          " >> Series OAK has sample counts above 999, written as 999"));
}

TEST(Index, StopsBeforeASeriesThatDoesNotFitAndNamesTheYear) {
  // Each series is paired with the year that the stop must name. The last one is named by its
  // final year, 9999, although it is the line after it that fails.
  const std::pair<Series, int> cases[] = {
      {{"OAK", 1950, {1, -1}}, 1951},  // -1000 needs five columns
      {{"OAK", -1000, {1}}, -1000},
      {{"OAK", 9990, std::vector(10, 1.0F)}, 9999},  // its fillers would be in year 10000
  };
  for (const auto& [series, year] : cases) {
    ScriptedConsole console;
    TextFile file;
    EXPECT_THAT([&] { trrw(series, console, file); },
                StopsWith("in year " + std::to_string(year) +
                          " a number does not fit the Index format; the Compact format holds"));
    // In the first case 1950 would fit by itself, so an empty file shows that nothing is written
    // before the whole series has been checked.
    EXPECT_THAT(lines_of(file), IsEmpty());
  }
}

TEST(Index, ReadsBackWhatItWritesAcrossDecadesAndYearZero) {
  for (const int year : {-999, -53, -10, -1, 0, 1941, 1950, 1959}) {
    // The series is written and read at every length from 1 to 22 years, so each start passes at
    // least two decade ends. Values go from -0.5 to 4.75 and counts from 40 to 880, which fit
    // unscaled and stay clear of the filler.
    for (Series series = {"OAK", year}; series.years() < 22;) {
      series.values.push_back(0.25F * static_cast<float>(series.years() - 2));
      series.counts.push_back(40 * series.years());
      const Reading reading(written(series), DataFormat::index);
      EXPECT_THAT(reading.series, ElementsAre(AllOf(IsSeries("OAK", year, series.values),
                                                    Field(&Series::counts, series.counts))));
      EXPECT_EQ(reading.screen, "");
    }
  }
}

TEST(Index, DividesASeriesAtALineThatDoesNotContinueIt) {
  // 1945 to 1974, each index a hundredth of its year's last two digits, with 3 samples.
  Series whole = {"OAK", 1945};
  for (int year = 1945; year <= 1974; ++year) {
    whole.values.push_back(static_cast<float>(year % 100) / 100);
    whole.counts.push_back(3);
  }
  const Lines lines = written(whole);  // the lines of 1945, 1950, 1960 and 1970
  ASSERT_THAT(lines, SizeIs(4));
  const auto part = [&](const char* title, int first, int last) {
    Series expected = whole.part({first, last});
    expected.title = title;
    return AllOf(IsSeries(title, first, expected.values), Field(&Series::counts, expected.counts));
  };
  Lines other_identifier = lines;
  // Three letters replace three, so the year and the fields keep their columns.
  other_identifier[2].replace(0, 3, "ELM");
  const std::pair<Lines, std::vector<Matcher<Series>>> cases[] = {
      {{lines[0], lines[2], lines[3]}, {part("OAK", 1945, 1949), part("OAK", 1960, 1974)}},
      {{lines[0], lines[2], lines[1], lines[3]},
       {part("OAK", 1945, 1949), part("OAK", 1960, 1969), part("OAK", 1950, 1959),
        part("OAK", 1970, 1974)}},
      {other_identifier,
       {part("OAK", 1945, 1959), part("ELM", 1960, 1969), part("OAK", 1970, 1974)}},
  };
  for (const auto& [file, series] : cases) {
    const Reading reading(file, DataFormat::index);
    EXPECT_THAT(reading.series, ElementsAreArray(series));
    // In each case the first line that fails to continue is that of 1960, so one message serves
    // for all of them.
    EXPECT_THAT(reading.screen, HasSubstr(" >> Series OAK is divided before the line of 1960, "
                                          "which does not continue it"));
  }
}

}  // namespace
}  // namespace kez::test
