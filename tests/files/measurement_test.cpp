#include "files/measurement.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

Lines written(const Series& series, Precision precision = Precision::hundredths) {
  TextFile file;
  trrw(series, precision, file);
  return lines_of(file);
}

Reading reading_of(const Lines& lines) {
  return {lines, DataFormat::measurement};
}

TEST(Measurement, WritesADecadeToALineAndThenTheEndMarker) {
  EXPECT_THAT(written({"ABCDEFGHIJ", 1958, {1.23F, 0.125F, 9.99F}}),
              ElementsAre("ABCDEFGH1958   123    13", "ABCDEFGH1960  1000   999"));
  EXPECT_THAT(written({"A", 1959, {-99.99F}}),
              ElementsAre("A       1959-10000", "A       1960   999"));
  EXPECT_THAT(written({"A", 1950, {1.234F, 0.999F}}, Precision::thousandths),
              ElementsAre("A       1950  1234  1000 -9999"));
  EXPECT_THAT(written({"ABCDEFGH", -1001, std::vector(11, 0.01F)}),
              ElementsAre("ABCDEFG-1001     1", StartsWith("ABCDEFG-1000     1     1"),
                          "ABCDEFGH-990   999"));
  EXPECT_THAT(written({"ABCDEFG-1", 1950, {1}}), ElementsAre("ABCDEFG_1950   100   999"));
  EXPECT_THAT(written({"A", 1950}), IsEmpty());
}

TEST(Measurement, StopsBeforeASeriesThatDoesNotFitAndNamesTheYear) {
  const std::pair<Series, int> cases[] = {
      {{"OAK", 1950, {1, 1, 10000}}, 1952},          // a width of seven columns
      {{"OAK", 1950, {1, -1000}}, 1951},             // -100000 needs seven too
      {{"OAK", 9990, std::vector(10, 1.0F)}, 9999},  // its end marker would be in year 10000
      {{"OAK", -10000, {1}}, -10000},
  };
  for (const auto& [series, year] : cases) {
    TextFile file;
    EXPECT_THAT([&] { trrw(series, Precision::thousandths, file); },
                StopsWith("Series OAK is not written: in year " + std::to_string(year) +
                          " a number does not fit the Measurement format; the Compact format "
                          "holds the series"));
    EXPECT_THAT(lines_of(file), IsEmpty());
  }
  EXPECT_THAT(written({"OAK", 9989, std::vector(10, 1.0F)}), SizeIs(2));
  EXPECT_THAT(written({"OAK", -9999, {1}}), ElementsAre("OAK    -9999   100   999"));
}

TEST(Measurement, ReadsBackWhatItWritesAcrossDecadesAndYearZero) {
  for (const Precision precision : {Precision::hundredths, Precision::thousandths}) {
    for (const int year : {-1011, -1000, -999, -53, -10, -1, 0, 1950, 1953, 1959}) {
      for (Series series = {"OAK", year, {0}}; series.years() < 23;) {
        series.values.push_back(0.25F * static_cast<float>(series.years()));
        const Reading reading = reading_of(written(series, precision));
        EXPECT_THAT(reading.series, ElementsAre(IsSeries("OAK", year, series.values)));
        EXPECT_EQ(reading.screen, "");
      }
    }
  }
}

TEST(Measurement, TakesA999AsAWidthOnlyWhenTheSeriesRunsOnToThousandths) {
  EXPECT_THAT(reading_of({"A       1958   999   999", "A       1960   500   999 -9999"}).series,
              ElementsAre(IsSeries("A", 1958, {0.999F, 0.999F, 0.5F, 0.999F})));

  const Lines broken_runs[] = {
      {"A       1957   100   999", "A       1960   500 -9999"},  // a blank field
      {"A       1958   100   999", "B       1960   500 -9999"},  // another identifier
      {"A       1958   100   999", "A       1970   500 -9999"},  // another decade
      {"A       1958   100   999", "A       1960    50   999"},  // no -9999
  };
  for (const Lines& lines : broken_runs) {
    EXPECT_THAT(reading_of(lines).series,
                ElementsAre(Field(&Series::values, ElementsAre(1)),
                            Field(&Series::values, ElementsAre(FloatEq(0.5F)))));
  }
}

TEST(Measurement, KeepsFieldsBelowMinus512AndKnowsThemInEitherPrecision) {
  const Reading reading =
      reading_of({"A       1950   100  -999  -888  -513  -512    -7   999",
                  "B       1950  1000  -999  -888  -513  -512    -7 -9990 -9999"});
  ASSERT_THAT(
      reading.series,
      ElementsAre(IsSeries("A", 1950, {1, -9.99F, -8.88F, -5.13F, -5.12F, -0.07F}),
                  IsSeries("B", 1950, {1, -0.999F, -0.888F, -0.513F, -0.512F, -0.007F, -9.99F})));
  EXPECT_EQ(reading.series[0].units_per_millimetre, 100);
  EXPECT_EQ(reading.series[1].units_per_millimetre, 1000);
  const auto coded = [](const Series& series) {
    std::vector<bool> found;
    for (const float value : series.values) found.push_back(is_absent_field(series, value));
    return found;
  };
  EXPECT_THAT(coded(reading.series[0]), ElementsAre(false, true, true, true, false, false));
  EXPECT_THAT(coded(reading.series[1]), ElementsAre(false, true, true, true, false, false, true));
  EXPECT_EQ(field_of(reading.series[1], reading.series[1].values[6]), -9990);
  // A value that did not come from a Measurement field is no such code.
  EXPECT_FALSE(is_absent_field(Series{"C", 1950, {-9.99F}}, -9.99F));
}

TEST(Measurement, WarnsOfWrongYearsAndOfSeriesThatAreLeftOut) {
  const Reading reading = reading_of({"A       1959   100   777", "", "B       1980   200   999",
                                      "C       1950   999", "D       1959   100"});
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("A", 1959, {1, 2})));
  EXPECT_THAT(lines_of(reading.screen),
              ElementsAre(" >> Series A has a line of year 1980 where 1960 is expected",
                          " >> Series C has no values and is left out",
                          " >> Series D is cut off by the end of the file and is left out"));
}

TEST(Measurement, WarnsOfWidthsAfterAnEndMarkerButNotOfPadding) {
  const Reading reading = reading_of({
      "A       1950   131   273   999   342   374",
      "B       1950   131   999     0         999 -9999",
      "C       1958  1843  1622",
      "C       1960  1710 -9999   155",
      "D       1960   500   999 -9999     0",
  });
  EXPECT_THAT(reading.series,
              ElementsAre(IsSeries("A", 1950, {1.31F, 2.73F}), IsSeries("B", 1950, {1.31F}),
                          IsSeries("C", 1958, {1.843F, 1.622F, 1.71F}),
                          IsSeries("D", 1960, {0.5F, 0.999F})));
  EXPECT_THAT(
      lines_of(reading.screen),
      ElementsAre(
          " >> Series A has widths after its end marker on the line of 1950, which are not read",
          " >> Series C has widths after its end marker on the line of 1960, which are not read"));
}

TEST(Measurement, ShowsUpTo25TitleLines) {
  Lines lines(25, "A line of plain text");
  lines.emplace_back("A       1950   100   999");
  EXPECT_EQ(occurrences(reading_of(lines).screen, " Title of data:\n A line of plain text"), 25);
  lines.insert(lines.begin(), lines.front());
  EXPECT_THAT([&] { reading_of(lines); }, StopsWith(">> Sbr TRRW:  No data in 25 lines"));
}

}  // namespace
}  // namespace kez::test
