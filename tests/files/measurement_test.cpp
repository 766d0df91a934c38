#include "files/measurement.hpp"

#include <bit>
#include <cstdint>

#include "files/decade_lines.hpp"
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

TEST(Measurement, ReadsEveryFieldAsItsFormatDoes) {
  // Blanks are ignored wherever they stand, a sign or a point may be typed, and a line that ends
  // early reads as if blanks followed: the widths are the fields in hundredths.
  const struct {
    std::string line;
    std::vector<float> widths;
  } cases[] = {
      {"A       1950   123  -045    -0     0   999", {1.23F, -0.45F, 0, 0}},
      {"A       1950  1 23   +45  1.5  12    999", {1.23F, 0.45F, 1.5F, 0.12F}},
      {"A       1950   123    4", {1.23F, 0.04F, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"A       -950   123   999", {1.23F}},
      {"ABCDEFG-1010   123   999", {1.23F}},
      // A comma ends a field, and the next begins after it.
      {"A       1950 123, 45,-0.7,999", {1.23F, 0.45F, -0.7F}},
      {"A       1950,123,4,,999", {0, 1.23F, 0.04F, 0}},
  };
  for (const auto& [line, widths] : cases) {
    SCOPED_TRACE(line);
    Lines lines = {line};
    if (widths.size() == 10) lines.emplace_back("A       1960   999");
    const Reading reading = reading_of(lines);
    ASSERT_THAT(reading.series, SizeIs(1));
    EXPECT_THAT(reading.series[0].values, Pointwise(FloatEq(), widths));
  }
  const Series early = reading_of({"ABCDEFG-1010   123   999"}).series.at(0);
  EXPECT_EQ(early.first_year, -1010);
  EXPECT_EQ(early.title, "ABCDEFG");
}

TEST(Measurement, ConvertsAFieldInItsColumnsToTheBitsThatTheFormatGives) {
  // Signs, leading zeros, blanks within and after the digits, and every number of digits; the
  // series ends at the end of the file, so a line of a following decade divides it.
  const std::string fields[] = {"     0", "    -0", "   -00", "000001", "    12", "   -37",
                                "  -513", " 99998", "999998", "-99999", "  0012", "1 2 3 ",
                                "   12 ", "  +45 ", "  1.5 ", "    .5", "-  1  ", "     1"};
  for (std::size_t first = 0; first + kDecade <= std::size(fields); ++first) {
    std::string line = "A       1950";
    for (std::size_t field = first; field < first + kDecade; ++field) line += fields[field];
    std::array<float, kDecade> by_format{};
    Text<8> identifier;
    int year = 0;
    ASSERT_EQ(read(line, "(A,T9,I4,10F6.2)", identifier, year, by_format), ReadOutcome::done);
    const Reading reading = reading_of({line, "B       1960   999"});
    ASSERT_THAT(reading.series, Not(IsEmpty())) << line;
    const std::vector<float>& widths = reading.series.front().values;
    ASSERT_EQ(widths.size(), by_format.size()) << line;
    for (std::size_t field = 0; field < by_format.size(); ++field) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(widths[field]),
                std::bit_cast<std::uint32_t>(by_format[field]))
          << "'" << fields[first + field] << "'";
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
    for (const float value : series.values) found.push_back(is_absent_ring_field(series, value));
    return found;
  };
  EXPECT_THAT(coded(reading.series[0]), ElementsAre(false, true, true, true, false, false));
  EXPECT_THAT(coded(reading.series[1]), ElementsAre(false, true, true, true, false, false, true));
  EXPECT_EQ(field_of(reading.series[1], reading.series[1].values[6]), -9990);
  // A value that did not come from a Measurement field is no such code.
  EXPECT_FALSE(is_absent_ring_field(Series{"C", 1950, {-9.99F}}, -9.99F));
}

TEST(Measurement, WarnsOfSeriesThatAreLeftOut) {
  const Reading reading = reading_of({"A       1959   100   777", "", "B       1980   200   999",
                                      "C       1950   999", "D       1959   100"});
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("A", 1959, {1}), IsSeries("B", 1980, {2})));
  EXPECT_THAT(
      lines_of(reading.screen),
      ElementsAre(" >> Series A is divided before the line of 1980, which does not continue it",
                  " >> Series C has no values and is left out",
                  " >> Series D is cut off by the end of the file and is left out"));
}

/// Ten fields of the same width, as a line holds them after its year.
std::string decade_of(int width) {
  std::string fields;
  for (int field = 0; field < 10; ++field) fields += formatted("(I6)", width);
  return fields;
}

TEST(Measurement, DividesASeriesAtALineThatDoesNotContinueIt) {
  struct Case {
    Lines lines;
    std::vector<Matcher<Series>> series;
    std::vector<int> divided_at;  // the years of the lines that do not continue
  };
  const Case cases[] = {
      // Another identifier in the next decade: all are thousandths, as the marker says.
      {{"B       1958   350   209", "A       1960" + decade_of(7), "B       1970   191 -9999"},
       {IsSeries("B", 1958, {0.35F, 0.209F}), IsSeries("A", 1960, std::vector(10, 0.007F)),
        IsSeries("B", 1970, {0.191F})},
       {1960, 1970}},
      // No line for a decade.
      {{"X       1948   202   303", "X       1960   105   204   999"},
       {IsSeries("X", 1948, {2.02F, 3.03F}), IsSeries("X", 1960, {1.05F, 2.04F})},
       {1960}},
      // Decades out of order: 1828-1829, then 1800-1819, then 1830.
      {{"W       1828    61    58", "W       1800" + decade_of(70), "W       1810" + decade_of(70),
        "W       1830    70   999"},
       {IsSeries("W", 1828, {0.61F, 0.58F}), IsSeries("W", 1800, std::vector(20, 0.7F)),
        IsSeries("W", 1830, {0.7F})},
       {1800, 1830}},
      // A stray line after the end marker, and an identifier that does not follow.
      {{"A       1970    39   999", "A       1940" + decade_of(394),
        "B       1977    99    85   999"},
       {IsSeries("A", 1970, {0.39F}), IsSeries("A", 1940, std::vector(10, 3.94F)),
        IsSeries("B", 1977, {0.99F, 0.85F})},
       {1977}},
      // A 999 that runs on to -9999 is a width, so those lines are thousandths too.
      {{"A       1958  1200  1300", "A       1970   999   500 -9999"},
       {IsSeries("A", 1958, {1.2F, 1.3F}), IsSeries("A", 1970, {0.999F, 0.5F})},
       {1970}},
      // Each run of such lines has the unit of its own marker.
      {{"A       1958  1200  1300", "B       1960  1400 -9999", "C       1958   100   200",
        "D       1960   300   999"},
       {IsSeries("A", 1958, {1.2F, 1.3F}), IsSeries("B", 1960, {1.4F}), IsSeries("C", 1958, {1, 2}),
        IsSeries("D", 1960, {3})},
       {1960, 1960}},
      // No marker before the end of the file: hundredths, and the last is left out.
      {{"A       1958   100   200", "B       1960   300"}, {IsSeries("A", 1958, {1, 2})}, {1960}},
  };
  for (const Case& file : cases) {
    const Reading reading = reading_of(file.lines);
    EXPECT_THAT(reading.series, ElementsAreArray(file.series)) << file.lines.front();
    EXPECT_EQ(occurrences(reading.screen, "is divided"), length(file.divided_at));
    for (const int year : file.divided_at) {
      EXPECT_THAT(reading.screen, HasSubstr("divided before the line of " + std::to_string(year) +
                                            ", which does not continue it"));
    }
  }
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

TEST(Measurement, NamesEveryLineOfASeriesThatItDoesNotReadWhole) {
  struct Case {
    Lines lines;
    std::vector<Matcher<Series>> series;
    std::vector<Matcher<std::string>> screen;
  };
  const Case cases[] = {
      // A line that continues the series by its label but whose widths do not read.
      {{"A       1970" + decade_of(100), "A       1980   944  AZP3  1126",
        "A       1990   133   999"},
       {IsSeries("A", 1970, std::vector(10, 1.0F)), IsSeries("A", 1990, {1.33F})},
       {" >> Series A has a line after 1979 that does not read; its values are not read",
        " >> Series A is divided before the line of 1990, which does not continue it"}},
      // Text that does not continue the series is a title, as before a series.
      {{"A       1970" + decade_of(100), "Second site", "B       1970   200   999"},
       {IsSeries("A", 1970, std::vector(10, 1.0F)), IsSeries("B", 1970, {2})},
       {" Title of data:", StartsWith(" Second site"),
        " >> Series A is divided before the line of 1970, which does not continue it"}},
      // Widths in columns 73 to 78 are named once for the file, with the number of lines that
      // hold one; text in columns 73 to 80, such as a note or a site code, is no width.
      {{"A       1950" + decade_of(100) + "   777", "A       1960   999"},
       {IsSeries("A", 1950, std::vector(10, 1.0F))},
       {" >> Widths beyond the tenth field of a line, in columns 73 to 78, are not read: 1 line "
        "holds one, in Series A, on the line of 1950"}},
      {{"A       1950" + decade_of(100) + "  gap", "A       1960" + decade_of(100) + "FR-002",
        "A       1970" + decade_of(100) + "    12AB", "A       1980" + decade_of(100) + " Simpl",
        "A       1990" + decade_of(100) + "     1", "A       2000   999",
        "B       1950" + decade_of(100) + "  -3.5", "B       1960" + decade_of(100) + "  12345",
        "B       1970" + decade_of(100) + "     7", "B       1980   999"},
       {IsSeries("A", 1950, std::vector(50, 1.0F)), IsSeries("B", 1950, std::vector(30, 1.0F))},
       {" >> Widths beyond the tenth field of a line, in columns 73 to 78, are not read: 3 lines "
        "hold one, the first in Series A, on the line of 1990"}},
      // Blank fields are absent rings, and the first line that has them is named for the file.
      {{"A       1950    12", "A       1960   100", "A       1970   999", "B       1950    13",
        "B       1960   999"},
       {IsSeries("A", 1950, {0.12F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        IsSeries("B", 1950, {0.13F, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
       {" >> Blank fields in a line are read as 0, an absent ring: the first is in Series A, on "
        "the line of 1950"}},
      {{"A       1950   100         300   999"},
       {IsSeries("A", 1950, {1, 0, 3})},
       {" >> Blank fields in a line are read as 0, an absent ring: the first is in Series A, on "
        "the line of 1950"}},
  };
  for (const Case& file : cases) {
    const Reading reading = reading_of(file.lines);
    EXPECT_THAT(reading.series, ElementsAreArray(file.series)) << file.lines.front();
    EXPECT_THAT(lines_of(reading.screen), ElementsAreArray(file.screen)) << file.lines.front();
  }
}

TEST(Measurement, SaysOnceThatLettersOfTwoBytesMoveTheColumnsBeforeTheDivisionsThatTheyCause) {
  // Two Cyrillic letters of two bytes each, so that the year is read from "  15".
  const std::string letters = "\xD0\x92\xD0\x92";
  const Reading reading =
      reading_of({"AU1A    1759    82", "AU1A    1760   999", letters + "9A    1540    62",
                  letters + "9A    1550    72", letters + "9B    1540    80"});
  EXPECT_THAT(
      lines_of(reading.screen),
      ElementsAre(" >> Identifiers in letters of two bytes (UTF-8) move every column after "
                  "them, from the line that begins " +
                      letters + "9A    1540 on",
                  StartsWith(" >> Series " + letters + "9A is divided before the line of 15,"),
                  StartsWith(" >> Series " + letters + "9B is cut off")));
  // Letters of two bytes in a title say nothing.
  EXPECT_EQ(
      occurrences(reading_of({"Sebasti\xC3\xA3o Oaks", "A       1950   100   999"}).screen, ">>"),
      0);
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
