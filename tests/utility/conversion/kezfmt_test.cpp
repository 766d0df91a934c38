/*
 * Drives the conversion program through whole dialogues, from an old file in one format to a new
 * one in another, and reads the result back with the program's own reader or compares its bytes.
 * The fixture turns a text, its format and the later answers into the full list of answers,
 * beginning at the menu. The tests cover the formats, the options, the codes for absent rings,
 * titles that look like data, and what is left on disk when a run stops early. Answers are
 * positional, so a question added to the program or dropped from it shifts all those after it.
 */
#include <cstdio>

#include "files/format_detection.hpp"
#include "files/series_lines.hpp"
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"
#include "support/small_site.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

// Values are hundredths of a millimetre, and 999 ends a series in this precision; -9999 does so
// for thousandths. OAK1 covers 1957 to 1960 and AB.CD 12 covers 1958 and 1959, its end mark
// standing alone in the next decade.
const std::string kOaks =
    "OAK1    1957   212   187   240\n"
    "OAK1    1960   198   999\n"
    "AB.CD 121958   100   200\n"
    "AB.CD 121960   999\n";

// Twelve fields of five columns hold tenths, so -38 is -3.8, and -9999 in June 1962 marks a value
// that is not there.
const std::string kMonthly =
    "Meadow\n"
    "1961   21   48   69   97  108  146  152  155  147  103   55   12\n"
    "1962  -38   40   25   74  101  135-9999  143  124   99   51    9\n"
    "1963   10   20   30   40   50   60   70   80   90  100  110  120\n";

class Fmt : public Dialogue {
 protected:
  /// Converts `text`, a file of the given format, into the file "new".
  static std::string convert(const std::string& text, char format, const Lines& answers) {
    return run(conversion(text, format, answers));
  }

  /// The same for a conversion that may fail.
  static Transcript try_to_convert(const std::string& text, char format, const Lines& answers) {
    return attempt(conversion(text, format, answers));
  }

 private:
  // The answers come by value, because the start of the dialogue is put in front of them.
  static Lines conversion(const std::string& text, char format, Lines answers) {
    write_file("old", text);
    // A file from an earlier conversion in the same test must not pass for the result of this one.
    std::remove("new");
    Lines start = {"fmt", "old"};
    if (format != 'C') {
      ScriptedRun script;
      // The program first proposes the format that it detects. The same detection is run here, so
      // that the "N" which declines the proposal is given exactly when there is one.
      if (qforma(script.data(text, DataFormat::unsettled)) != DataFormat::unsettled) {
        start.emplace_back("N");
      }
      start.emplace_back(1, format);
    }
    start.emplace_back("new");
    answers.insert(answers.begin(), start.begin(), start.end());
    return answers;
  }
};

TEST_F(Fmt, WhatItWritesReadsBack) {
  for (const char target : std::string("CM3IV2")) {
    SCOPED_TRACE(target);
    Lines answers = {{target}, "", "", "Oaks"};
    // The vertical format asks one question more, for the number of decimals.
    if (target == 'V') answers.emplace_back("3");
    convert(kOaks, 'M', answers);
    // Target 3 is the Measurement format in thousandths, and is read as M.
    const auto series = series_in(read_file("new"), DataFormat{target == '3' ? 'M' : target});
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0].title, "OAK1");
    EXPECT_EQ(series[0].first_year, 1957);
    EXPECT_THAT(series[0].values, Pointwise(FloatNear(1e-5F), {2.12F, 1.87F, 2.4F, 1.98F}));
    EXPECT_EQ(series[1].span(), (YearSpan{1958, 1959}));
  }
  // With no options and the title copied, a monthly table must come back byte for byte.
  convert(kMonthly, 'T', {"T", "", "Y"});
  EXPECT_EQ(read_file("new"), kMonthly);

  convert("Wide\n1901 12345.5\n", '2', {"2", "", "", ""});
  EXPECT_EQ(read_file("new"), "Wide\n 1901 12345.5000\n");
}

TEST_F(Fmt, TakesMeasurementFieldsBelowMinus512AsTheAbsentRingCode) {
  const std::string coded =
      "OAK1    1957   212  -999  -888\n"
      "OAK1    1960    -7   999\n"
      "ELM2    1958  1500  -999\n"
      "ELM2    1960  1234-30493   567 -9999\n";
  // OAK1 has the codes -999 and -888, ELM2 has -999 and -30493. The -7 is above -512, and 999 and
  // -9999 at the end are end marks, so four are counted.
  const std::string said = " >> 4 rings of codes below -512, in 2 series, were ";

  // Compact holds each code as -999, and the thousandths keep their third decimal beside it.
  const std::string screen = convert(coded, 'M', {"C", "", "", ""});
  EXPECT_EQ(occurrences(screen, said + "written as the absent-ring code -999\n"), 1);
  const std::string compact = read_file("new");
  EXPECT_THAT(line_with(compact, "ELM2"), testing::EndsWith(" -3(11F7.0)~"));
  const auto series = series_in(compact);
  ASSERT_EQ(series.size(), 2);
  EXPECT_THAT(series[0].values, Pointwise(FloatNear(1e-4F), {2.12F, -999.0F, -999.0F, -0.07F}));
  EXPECT_THAT(series[1].values,
              Pointwise(FloatNear(1e-4F), {1.5F, -999.0F, 1.234F, -999.0F, 0.567F}));

  // In a Measurement target each code keeps its field, in either precision; -7 is a width.
  const std::pair<char, std::string> measurement_targets[] = {
      {'M',
       "OAK1    1957   212  -999  -888\n"
       "OAK1    1960    -7   999\n"
       "ELM2    1958   150  -999\n"
       "ELM2    1960   123-30493    57   999\n"},
      {'3',
       "OAK1    1957  2120  -999  -888\n"
       "OAK1    1960   -70 -9999\n"
       "ELM2    1958  1500  -999\n"
       "ELM2    1960  1234-30493   567 -9999\n"},
  };
  // Going to hundredths, 1500 becomes 150 and 567 becomes 57; going to thousandths, 212 becomes
  // 2120. The codes are not scaled with them, and each series gets the end mark of its new
  // precision.
  for (const auto& [target, written] : measurement_targets) {
    EXPECT_EQ(occurrences(convert(coded, 'M', {{target}, "", "", ""}), said + "taken as absent\n"),
              1);
    EXPECT_EQ(read_file("new"), written);
  }

  // Of another file, a code is counted only where Compact writes it as another.
  EXPECT_THAT(convert(compact_text({{"ASH", 1950, {1.5F, -999}}}), 'C', {"C", "", "", ""}),
              Not(HasSubstr(">>")));
  // The series with -5000 is written by hand; its code does change, while the -999 of ASH stays as
  // it is and is not counted.
  EXPECT_THAT(
      convert(compact_text({{"ASH", 1950, {1.5F, -999}}}) +
                  "       2=N    1950=I ASH2  0( 2F6.0)~\n"
                  "   100 -5000\n",
              'C', {"C", "", "", ""}),
      HasSubstr(" >> 1 ring of -5000, in 1 series, was written as the absent-ring code -999\n"));
}

TEST_F(Fmt, OptionsLeaveTheCodesAsTheyAre) {
  // Options 7, 8 and 14 change the widths alone; 10 to 13 leave out the series with a code.
  const std::string input = compact_text({{"A", 1901, {2, -999, 1}}, {"B", 1901, {2, 4, 6}}});
  const struct {
    Lines options;
    std::vector<float> coded;  // A, if it is written
  } cases[] = {
      {{"7", "0.1"}, {0.2F, -999, 0.1F}},
      {{"8", "1"}, {3, -999, 2}},
      {{"7", "0.1", "8", "1", "", "M"}, {1.2F, -999, 1.1F}},
      {{"14", "C"}, {-16.6667F, -999, -17.2222F}},     // (2 - 32) * 5/9 and (1 - 32) * 5/9
      {{"14", "F"}, {35.6F, -999, 33.8F}},             // 2 * 9/5 + 32 and 1 * 9/5 + 32
      {{"3", "1902", "0", "7", "0.1"}, {-999, 0.1F}},  // the code keeps its year through a cut
      {{"10", "I", "32", ""}, {}},
      {{"11", ""}, {}},
      {{"12", ""}, {}},
      {{"13", ""}, {}},
  };
  for (const auto& [options, coded] : cases) {
    SCOPED_TRACE(testing::PrintToString(options));
    Lines answers = {"2"};
    answers.insert(answers.end(), options.begin(), options.end());
    // An empty answer closes the list of options. The row with "M" has its own, as a multiplier
    // and a constant together bring a further question: M multiplies first, so 2 becomes 2 * 0.1 +
    // 1 = 1.2.
    if (options.back() != "M") answers.emplace_back("");
    answers.insert(answers.end(), {"", "Site"});
    const std::string screen = convert(input, 'C', answers);
    const auto series = series_in(read_file("new"), DataFormat::year_value);
    ASSERT_FALSE(series.empty());
    EXPECT_EQ(series.back().title, "B");
    // No expected values means that A is refused: B alone is in the file, and the message comes
    // once.
    if (coded.empty()) {
      EXPECT_EQ(series.size(), 1);
      EXPECT_EQ(occurrences(screen,
                            " >> Series A has absent rings, which options 10 to 13 cannot "
                            "take\n"),
                1);
    } else {
      ASSERT_EQ(series.size(), 2);
      EXPECT_THAT(series[0].values, Pointwise(FloatNear(1e-4F), coded));
    }
  }
}

TEST_F(Fmt, AValueThatTheOptionsTakeBelowMinus512IsNoCode) {
  // Only the code of the file is written as -999; the widths that option 8 takes below -512 are
  // written as they are, and option 14 converts them as any other.
  const std::string coded = "OAK1    1950   212  -999   150   999\n";
  const std::string counted = " >> 1 ring of -999, in 1 series, was ";
  const struct {
    Lines options;
    std::vector<float> values;
  } cases[] = {
      {{"8", "-1000"}, {-997.88F, -999, -998.5F}},
      {{"8", "-1000", "14", "C"}, {-572.1556F, -999, -572.5F}},  // (x - 32) * 5/9
  };
  for (const auto& [options, values] : cases) {
    SCOPED_TRACE(testing::PrintToString(options));
    Lines answers = {"C"};
    answers.insert(answers.end(), options.begin(), options.end());
    answers.insert(answers.end(), {"", "", ""});
    const std::string screen = convert(coded, 'M', answers);
    // A single message with ">>" shows that the shifted widths are not counted as codes.
    EXPECT_EQ(occurrences(screen, ">>"), 1);
    EXPECT_EQ(occurrences(screen, counted + "written as the absent-ring code -999\n"), 1);
    const auto series = series_in(read_file("new"));
    ASSERT_EQ(series.size(), 1);
    // The tolerance allows for values that are written in hundredths.
    EXPECT_THAT(series[0].values, Pointwise(FloatNear(0.006F), values));
  }

  const std::string screen = convert(coded, 'M', {"M", "8", "-1000", "", "", ""});
  EXPECT_EQ(occurrences(screen, counted + "taken as absent\n"), 1);
  // In hundredths -997.88 is -99788, which fills its six columns and so stands directly against
  // the year.
  EXPECT_EQ(read_file("new"), "OAK1    1950-99788  -999-99850   999\n");
}

TEST_F(Fmt, SaysOnceHowManySeriesLoseTheirThousandthsInHundredths) {
  // OAK1's thousandths are whole hundredths, and the code is no width: only ELM2 loses digits.
  const std::string thousandths =
      "OAK1    1950  1230   500  -999 -9999\n"
      "ELM2    1950  1234   567 -9999\n"
      "ASH3    1950  1001 -9999\n";
  const std::string said = " >> The thousandths of 2 series were rounded to hundredths\n";
  // The two series counted are ELM2, with 1234 and 567, and ASH3, with 1001. OAK1's 1230 and 500
  // divide by ten without a rest.
  EXPECT_EQ(occurrences(convert(thousandths, 'M', {"M", "", "", ""}), said), 1);
  EXPECT_EQ(read_file("new"),
            "OAK1    1950   123    50  -999   999\n"
            "ELM2    1950   123    57   999\n"
            "ASH3    1950   100   999\n");
  for (const char target : std::string("C3")) {
    EXPECT_THAT(convert(thousandths, 'M', {{target}, "", "", ""}), Not(HasSubstr("thousandths")));
  }
  // The first 37 characters are the line of OAK1 with its line end, so no thousandths are lost.
  EXPECT_THAT(convert(thousandths.substr(0, 37), 'M', {"M", "", "", ""}),
              Not(HasSubstr("thousandths")));
  EXPECT_THAT(convert(kOaks, 'M', {"M", "", "", ""}), Not(HasSubstr("thousandths")));
}

TEST_F(Fmt, TitlesAreNeverTakenForData) {
  convert(kOaks, 'M', {"", "", "", "1234"});
  const std::string compact = read_file("new");
  EXPECT_EQ(line_with(compact, "1234"), "1234" + std::string(66, ' ') + "**");

  // Without its title line the file begins with the header line of a series, which is then copied
  // as the title. That makes three "=N" for two series, but the title has no "~", so it cannot be
  // read as a third header.
  convert(compact.substr(compact.find('\n') + 1), 'C', {"", "", "Y"});
  EXPECT_EQ(occurrences(read_file("new"), "=N"), 3);
  EXPECT_EQ(occurrences(read_file("new"), "~"), 2);

  convert(kOaks, 'M', {"", "2", "", "", "", "Oaks"});
  EXPECT_THAT(line_with(read_file("new"), "Oaks"), testing::MatchesRegex("Oaks {61}\\[.{12}]"));
}

TEST_F(Fmt, ATitleThatWouldReadAsDataBeginsWithAStar) {
  // The typed titles have their "**" in columns 71 and 72.
  const auto starred = [](const std::string& title) {
    return title + std::string(70 - title.size(), ' ') + "**";
  };
  const struct {
    char target;
    std::string input;
    char format;
    Lines answers;
    std::string title;
    int series;
  } cases[] = {
      {'2', kOaks, 'M', {"2", "", "", "225 031"}, starred("*225 031"), 2},
      {'V', kOaks, 'M', {"V", "", "", "641", "2"}, starred("*641"), 2},
      {'T', kMonthly, 'T', {"T", "", "", "1961-1990"}, starred("*1961-1990"), 1},
      // A copied line gets "**" as well where the star alone leaves it data.
      {'M', kOaks, 'M', {"M", "", "Y"}, starred("*OAK1    1957   212   187   240"), 2},
      {'3', kOaks, 'M', {"3", "", "Y"}, starred("*OAK1    1957   212   187   240"), 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.target);
    const std::string screen = convert(each.input, each.format, each.answers);
    const std::string written = read_file("new");
    EXPECT_EQ(written.substr(0, written.find('\n')), each.title);
    EXPECT_EQ(occurrences(screen,
                          " >> The title line begins with '*', so that it is not read as "
                          "data\n"),
              1);
    // Reading the file back proves the point of the star: the title adds no series and hides none.
    EXPECT_EQ(series_in(written, DataFormat{each.target == '3' ? 'M' : each.target}).size(),
              each.series);
  }
  // A title that does not look like data is written as typed, with no star and no message.
  EXPECT_THAT(convert(kOaks, 'M', {"2", "", "", "Oaks 031"}), Not(HasSubstr("'*'")));
  EXPECT_THAT(read_file("new"), testing::StartsWith("Oaks 031 "));
}

TEST_F(Fmt, ASeriesTitleThatWouldReadAsDataBeginsWithAStar) {
  // In a file of years and values the title "225 031" would read as year 225 with the value 31.
  const std::string site =
      "225 031 1869    35\n"
      "225 031 1870    29   999\n"
      "225 032 1870    40   999\n";
  const std::string screen = convert(site, 'M', {"2", "", "", "Site"});
  const auto series = series_in(read_file("new"), DataFormat::year_value);
  ASSERT_EQ(series.size(), 2);
  EXPECT_EQ(series[0].title, "*225 031");
  EXPECT_EQ(series[0].span(), (YearSpan{1869, 1870}));
  EXPECT_EQ(series[1].title, "*225 032");
  EXPECT_EQ(series[1].span(), (YearSpan{1870, 1870}));
  EXPECT_EQ(occurrences(screen, " >> Titles of series that would be read as data begin with '*'\n"),
            1);
}

TEST_F(Fmt, ASeriesThatDoesNotFitIsLeftOutWhole) {
  std::vector<float> wide(24, 1);
  // Index 12 is the year 1913 in yearly formats. In the monthly one twelve values make a year, so
  // the same value is January 1902.
  wide[12] = 2e9;
  const std::string input =
      compact_text({constant_series("A", 1901, 24, 1), {"B", 1901, wide}, {"C", 1901, {1}}});
  for (const auto& [target, year, format] : {std::tuple('2', 1913, "two-column"),
                                             {'V', 1913, "two-column"},
                                             {'T', 1902, "monthly"},
                                             {'M', 1913, "Measurement"}}) {
    SCOPED_TRACE(target);
    // V needs its answer for the decimals here as well.
    const Lines answers =
        target == 'V' ? Lines{{target}, "", "", "", "2"} : Lines{{target}, "", "", ""};
    const Transcript transcript = try_to_convert(input, 'C', answers);
    EXPECT_EQ(transcript.status, 1);
    EXPECT_THAT(transcript.errors,
                HasSubstr(">> Series B is not written: in year " + std::to_string(year) +
                          " a number does not fit the " + format +
                          " format; the Compact format holds the series"));
    EXPECT_THAT(transcript.screen, Not(HasSubstr(">> Note:")));  // of V's decimals, for B
    const auto series = series_in(read_file("new"), DataFormat{target});
    // A, before the bad series, is kept with all its 24 values. The run stops at B, so C is not
    // written either.
    ASSERT_EQ(series.size(), 1U);
    EXPECT_EQ(series[0].values.size(), 24U);
  }
}

TEST_F(Fmt, AMonthlyTableThatDoesNotFitIsNotWrittenAtAll) {
  // 1000 is 100000 hundredths, a digit too many for the table's five columns.
  const std::string input = compact_text(
      {{"JAN", 1901, {1, 2, 3}}, {"FEB", 1901, {4, 1000, 6}}, {"MAR", 1901, {7, 8, 9}}});
  // W joins series of single months into one table, so unlike the formats above it cannot keep the
  // series that came before the bad one.
  const Transcript transcript = try_to_convert(input, 'C', {"W", "", "", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors,
              HasSubstr(">> Series FEB is not written: in year 1902 a number does not fit the "
                        "monthly format; the Compact format holds the series"));
  EXPECT_THAT(files(), testing::Not(testing::Contains("new")));

  // Nor is a table of months that share no year.
  const Transcript apart = try_to_convert(
      compact_text({{"JAN", 1901, {1, 2}}, {"FEB", 1903, {4, 5}}}), 'C', {"W", "", "", ""});
  EXPECT_EQ(apart.status, 1);
  // The spans 1901 to 1902 and 1903 to 1904 do not meet, and this message is the whole error
  // output.
  EXPECT_EQ(apart.errors, ">> The series share no year\n");
  EXPECT_THAT(files(), ElementsAre("old"));
}

TEST_F(Fmt, MonthlyTablesHoldOnlyTheYearsThatTheReaderTakes) {
  // The monthly reader takes the years 1000 to 9999, in four columns.
  const struct {
    char target;
    std::vector<Series> series;
    int year;  // the first that is refused, or 0
  } cases[] = {
      {'W', {{"JAN", 998, {1, 2, 3, 4}}, {"FEB", 997, {1, 2, 3, 4, 5}}}, 998},
      {'T', {{"LONG", 998, std::vector(48, 2.5F)}}, 998},
      {'T', {{"LONG", 9999, std::vector(24, 2.5F)}}, 10000},
      {'W', {{"JAN", 9999, {1, 2}}, {"FEB", 9998, {1, 2, 3}}}, 10000},
      {'W', {{"JAN", 1000, {1, 2}}, {"FEB", 999, {1, 2, 3}}}, 0},
      {'T', {{"LONG", 1000, std::vector(24, 2.5F)}}, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.target << ' ' << each.series[0].first_year);
    const Transcript transcript =
        try_to_convert(compact_text(each.series), 'C', {{each.target}, "", "", ""});
    if (each.year == 0) {
      ASSERT_EQ(transcript.status, 0) << transcript.errors;
      const auto table = series_in(read_file("new"), DataFormat::monthly);
      ASSERT_EQ(table.size(), 1U);
      EXPECT_EQ(table[0].first_year, 1000);
      continue;
    }
    EXPECT_EQ(transcript.status, 1);
    EXPECT_THAT(transcript.errors,
                HasSubstr(">> " + named(each.series[0]) + " is not written: in year " +
                          std::to_string(each.year) +
                          " a number does not fit the monthly format; the Compact format holds "
                          "the series"));
    // That no file is left is asked of W alone, which writes its table whole or not at all.
    if (each.target == 'W') {
      EXPECT_THAT(files(), testing::Not(testing::Contains("new")));
    }
  }
}

TEST_F(Fmt, CutsAndTestsBeforeItShiftsAndScales) {
  // The series are cut to 1958 to 1960 and tested against 1960, which leaves AB.CD 12 out, as it
  // ends in 1959. After that 100 is added to the years, and the widths are doubled before 5 is
  // added.
  const std::string screen = convert(kOaks, 'M',
                                     {"2", "3", "1958", "1960", "5", "0", "1960", "6", "100", "7",
                                      "2", "8", "5", "", "", "M", "", ""});
  // For 1958 the width is 1.87 * 2 + 5 = 8.74, written under the year 2058.
  EXPECT_EQ(read_file("new"), "OAK1\n 2058    8.7400\n 2059    9.8000\n 2060    8.9600\n");
  EXPECT_THAT(lines_from(screen, "1 Span", 4),
              ElementsAre("       1 Span  1957  1960     4 years  OAK1",
                          "               1958  1960     3 years, truncated at beginning",
                          "       2 Span  1958  1959     2 years  AB.CD 12",
                          std::string(51, ' ') + "Series not included"));
  EXPECT_THAT(screen, HasSubstr(" Constant multiplier     2.00000\n"));
  EXPECT_EQ(line_with(screen, "New file"), " New file new" + std::string(44, ' ') + "1 series");
}

TEST_F(Fmt, OnlySeriesThatAreWrittenGetAFile) {
  // Option 1 asks about each series and option 15 gives each its own file: OAK1 is declined, AB.CD
  // 12 taken. In the file's name the dot and the blank become underscores, and "rw" becomes upper
  // case.
  convert(kOaks, 'M', {"M", "15", "", "rw", "1", "", "", "N", "Y"});
  EXPECT_THAT(files(), ElementsAre("AB_CD_12.RW", "old"));
  // The span runs from the largest year to the smallest, so no series is left. The file listed
  // here is still that of the conversion before, since the fixture removes "new" alone.
  convert(kOaks, 'M', {"M", "15", "", "rw", "3", "2147483647", "-2147483647", ""});
  EXPECT_THAT(files(), ElementsAre("AB_CD_12.RW", "old"));
  // Option 15 is called up a second time and taken back, so both series go to "new" again.
  convert(kOaks, 'M', {"M", "15", "", "rw", "15", "N", "", "", ""});
  EXPECT_EQ(read_file("new"), kOaks);
  // A series that does not fit its format stops the run, and leaves no empty file of its own.
  const std::string wide = compact_text({{"FITS", 1901, {1, 2}}, {"WIDE", 1901, {1, 2e9F}}});
  std::remove("AB_CD_12.RW");
  // FITS has its file by the time WIDE stops the run, and no WIDE.RW may appear.
  EXPECT_EQ(try_to_convert(wide, 'C', {"M", "15", "", "rw", ""}).status, 1);
  EXPECT_THAT(files(), ElementsAre("FITS.RW", "old"));
}

TEST_F(Fmt, SeriesThatShareAnIdentifierFollowEachOtherInItsOwnFile) {
  // OAK1 is divided before its line of 1970, and both parts keep its identifier.
  const std::string divided =
      "OAK1    1957   212   187   240\n"
      "OAK1    1970   198   999\n"
      "AB.CD 121958   100   200\n"
      "AB.CD 121960   999\n";
  // The years 1960 to 1969 are not there, so the reader makes two series of OAK1, and the second
  // must be added to the file and not replace it.
  convert(divided, 'M', {"M", "15", "", "rw", ""});
  EXPECT_THAT(files(), ElementsAre("AB_CD_12.RW", "OAK1.RW", "old"));
  const auto oaks = series_in(read_file("OAK1.RW"), DataFormat::measurement);
  ASSERT_EQ(oaks.size(), 2U);
  EXPECT_EQ(oaks[0].first_year, 1957);
  EXPECT_THAT(oaks[0].values, Pointwise(FloatNear(1e-5F), {2.12F, 1.87F, 2.4F}));
  EXPECT_EQ(oaks[1].first_year, 1970);
  EXPECT_THAT(oaks[1].values, Pointwise(FloatNear(1e-5F), {1.98F}));

  // A stop at a later series leaves the file as the series before it made it.
  for (const char* name : {"AB_CD_12.RW", "OAK1.RW"}) std::remove(name);
  // Both series are called A. The second fails at 2e9, and A.RW must still hold the first one
  // whole.
  const std::string wide = compact_text({{"A", 1901, {1, 2}}, {"A", 1950, {1, 2e9F}}});
  EXPECT_EQ(try_to_convert(wide, 'C', {"M", "15", "", "rw", ""}).status, 1);
  const auto kept = series_in(read_file("A.RW"), DataFormat::measurement);
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_THAT(kept[0].values, ElementsAre(1, 2));
  EXPECT_THAT(files(), ElementsAre("A.RW", "old"));
}

// With series selected one by one, a stop at the question of a series leaves the files of those
// taken before it. An old file gives way only once the last part of its identifier is written.
TEST_F(Fmt, AStopBetweenSeriesKeepsTheFilesOfThoseTaken) {
  const std::string divided =
      "OAK1    1957   212   187   240\n"
      "OAK1    1970   198   999\n"
      "AB.CD 121958   100   200\n"
      "AB.CD 121960   999\n";
  const auto taking = [](Lines answers, bool slash) {
    // These answers choose selection one by one and a file for each series; those for the single
    // series follow. With `slash` the run is ended by the user, without it by the end of the
    // answers.
    answers.insert(answers.begin(), {"M", "1", "", "15", "", "rw", ""});
    if (slash) answers.emplace_back("/");
    return answers;
  };
  // After one "Y" the file holds all of OAK1 from kOaks, four values, but only the part before the
  // gap, three values, from the divided file.
  const std::pair<std::string, std::vector<float>> first_series[] = {
      {kOaks, {2.12F, 1.87F, 2.4F, 1.98F}}, {divided, {2.12F, 1.87F, 2.4F}}};
  for (const auto& [text, values] : first_series) {
    for (const bool slash : {false, true}) {
      SCOPED_TRACE(testing::Message() << values.size() << " values, then " << slash);
      EXPECT_NE(try_to_convert(text, 'M', taking({"Y"}, slash)).errors, "");
      EXPECT_THAT(files(), ElementsAre("OAK1.RW", "old"));
      const auto taken = series_in(read_file("OAK1.RW"), DataFormat::measurement);
      ASSERT_EQ(taken.size(), 1U);
      EXPECT_EQ(taken[0].first_year, 1957);
      EXPECT_THAT(taken[0].values, Pointwise(FloatNear(1e-5F), values));
      std::remove("OAK1.RW");
    }
  }
  for (const bool slash : {false, true}) {
    // With the old file in place one more question is asked, whether it may be replaced. The two
    // answers therefore cover the first part of OAK1 alone, and the stop comes at the second.
    write_file("OAK1.RW", "precious\n");
    EXPECT_NE(try_to_convert(divided, 'M', taking({"Y", "Y"}, slash)).errors, "");
    EXPECT_THAT(files(), ElementsAre("OAK1.RW", "old"));
    EXPECT_EQ(read_file("OAK1.RW"), "precious\n");
  }
  // Three series take four answers here, because "OAK1.RW" with its old text is still in the
  // folder. Both parts are taken, so now the old file gives way.
  convert(divided, 'M', taking({"Y", "Y", "Y", "N"}, false));
  EXPECT_EQ(series_in(read_file("OAK1.RW"), DataFormat::measurement).size(), 2U);
  EXPECT_THAT(files(), ElementsAre("OAK1.RW", "old"));
}

// The new file is named before the target and the options; W writes it whole or not at all, and
// option 15 does not use it.
TEST_F(Fmt, AStopBeforeASeriesReachesTheNewFileLeavesNone) {
  // Each row breaks off the dialogue at another question; the last goes on until a series has been
  // declined.
  const Lines stops[] = {{},
                         {"W"},
                         {"W", ""},
                         {"W", "", ""},
                         {"C", "15"},
                         {"C", "15", "", "rw"},
                         {"V", "15", "", "rw", ""},
                         {"C", ""},
                         {"C", "", "N"},
                         {"C", "1", "", "", "Y", "N"}};
  for (const Lines& answers : stops) {
    for (const bool slash : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << answers.size() << " answers, then " << (slash ? "/" : "none"));
      Lines given = answers;
      if (slash) given.emplace_back("/");
      // A stop by "/" and one by the end of input both leave a message in the error output.
      EXPECT_NE(try_to_convert(kOaks, 'M', given).errors, "");
      EXPECT_THAT(files(), ElementsAre("old"));
    }
  }
  // Once a series has reached it, a stop keeps it.
  EXPECT_EQ(try_to_convert(kOaks, 'M', {"C", "1", "", "", "Y", ""}).status, 1);
  EXPECT_EQ(series_in(read_file("new")).size(), 1U);
}

TEST_F(Fmt, MonthsKeepTheirColumnsAndTheMissingCode) {
  EXPECT_THAT(convert(kMonthly, 'T', {"T", "", "", ""}),
              HasSubstr("       1 Span  1961  1963     3 years  Meadow "));
  convert(kMonthly, 'T', {"T", "3", "1962", "1962", "14", "F", "", "", ""});
  // January is -3.8 * 9/5 + 32 = 25.16, written as 252 tenths. June keeps -9999, which must not be
  // converted as a temperature.
  EXPECT_EQ(read_file("new"), "1962  252  392  365  453  502  563-9999  577  543  498  412  336\n");

  // Option 4 asks for at least four years and the table has three; option 12 refuses it for the
  // code in June. Both runs end normally, with an empty file.
  EXPECT_THAT(convert(kMonthly, 'T', {"T", "4", "4", "", "", ""}), HasSubstr("not included"));
  EXPECT_THAT(convert(kMonthly, 'T', {"T", "12", "", "", "", ""}), HasSubstr("missing values"));
  EXPECT_EQ(read_file("new"), "");

  convert(kMonthly, 'T', {"T", "3", "1963", "", "11", "", "", "", ""});
  // January 1963 has no value after option 11, since the cut leaves no month before it. The eleven
  // other months take 55 columns.
  EXPECT_THAT(read_file("new"), testing::MatchesRegex("1963-9999.{55}\n"));
}

TEST_F(Fmt, SplitMonthsJoinAgainInHundredths) {
  // January is taken by the empty answer, February declined, March taken, and "Q" ends the
  // questions, so two files of single months appear.
  convert(kMonthly, 'T', {"K", "Mead", "E", "S", "", "N", "Y", "Q"});
  // This time all twelve months go into one file, which the next conversion joins again.
  EXPECT_THAT(convert(kMonthly, 'T', {"K", "Mead", "", ""}),
              HasSubstr(" Month 12 DEC, added to file Mead.DAT\n"));
  EXPECT_THAT(files(), ElementsAre("Mead.DAT", "MeadJAN.DAT", "MeadMAR.DAT", "old"));
  EXPECT_EQ(series_in(read_file("MeadMAR.DAT")).at(0).title, "MAR Meadow");

  convert(read_file("Mead.DAT"), 'C', {"W", "", "", ""});
  // The table is now in hundredths: 21 tenths become 210, while -9999 keeps its value.
  EXPECT_EQ(read_file("new"),
            "1961  210  480  690  970 1080 1460 1520 1550 1470 1030  550  120\n"
            "1962 -380  400  250  740 1010 1350-9999 1430 1240  990  510   90\n"
            "1963  100  200  300  400  500  600  700  800  900 1000 1100 1200\n");
}

TEST_F(Fmt, SampleCountsStayWithTheirYears) {
  // Each year has a value in four columns and a count in three. The counts run from 1 in 1960 to 8
  // in 1967, and the last two entries, with count 0, only fill the decade.
  const std::string chronology =
      "MEADOW1960 987  1 864  21010  31200  41100  5 900  6 700  7 950  89990  09990  0\n";
  convert(chronology, 'I', {"C", "9", "", "11", "", "", "", ""});
  const Series depth = series_in(read_file("new")).at(1);
  EXPECT_EQ(depth.title, "MEADOW Number of samples");
  EXPECT_GT(depth.first_year, 1960);
  EXPECT_EQ(depth.last_year(), 1967);
  // Option 11 shortens the series at its start, and the counts must be cut with it: a series that
  // begins in 1961 must begin with the count 2. A count moved by a year would fail here.
  EXPECT_FLOAT_EQ(depth.values.front(), static_cast<float>(depth.first_year - 1959));
}

TEST_F(Fmt, VerticalFormatKeepsTheDecimalsThatFit) {
  // Nine decimals are asked for, but the number has ten columns, and 250 with its point leaves
  // room for six. The same number of decimals is then used for 0.5.
  EXPECT_THAT(convert("Big\n1901 250\n1902 0.5\n", '2', {"V", "", "", "", "9"}),
              HasSubstr(" Big >> Note: 6 decimals kept to acommodate largest value      250.00"));
  EXPECT_EQ(read_file("new"), "250.000000  1901 Big\n  0.500000  1902 \n=<FIN>=\n");
}

TEST_F(Fmt, ASpreadsheetLeavesNoFileUntilASeriesReachesIt) {
  write_file("table", "Site\n1950 1 2\n1951 3 4\n");
  const Lines start = {"fmt", "table", "S", "new", "S"};
  // The arrangement, the header line, the first year, the first and last column, and the zeros at
  // the start and the end of the first column.
  const Lines answers = {"", "Y", "", "", "", "", ""};
  // Tries a stop after 0 to 6 of the seven answers, that is before each question up to the first
  // series.
  for (std::size_t given = 0; given < answers.size(); ++given) {
    for (const bool slash : {false, true}) {
      SCOPED_TRACE(testing::Message() << given << " answers, then " << (slash ? "/" : "none"));
      Lines tried = start;
      tried.insert(tried.end(), answers.begin(), answers.begin() + static_cast<long>(given));
      if (slash) tried.emplace_back("/");
      EXPECT_NE(attempt(tried).errors, "");
      EXPECT_THAT(files(), ElementsAre("table"));
    }
  }
  // Once a series has reached it, a stop keeps it, with the header line.
  Lines tried = start;
  tried.insert(tried.end(), answers.begin(), answers.end());
  // With all seven answers the first column is written, and the run stops at the question that
  // follows.
  EXPECT_EQ(attempt(tried).status, 1);
  EXPECT_THAT(read_file("new"), testing::StartsWith("Site\n"));
  EXPECT_EQ(series_in(read_file("new")).size(), 1U);
}

TEST_F(Fmt, SpreadsheetRowsBecomeSeries) {
  write_file("table", "1 2 3\n4 5 6\n");
  // "R" takes each row as a series, and "N" says that the first row is data and not a header.
  run({"fmt", "table", "S", "new", "S", "R", "N"});
  const auto rows = series_in(read_file("new"));
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_THAT(rows[1].values, ElementsAre(4, 5, 6));
}

TEST_F(Fmt, PublicationFormatIsADecadeTableInHundredths) {
  EXPECT_THAT(convert(kOaks, 'M', {"P", "", "", ""}), Not(HasSubstr("asterisks")));
  EXPECT_THAT(read_file("new"), testing::ContainsRegex("1957 +212 +187 +240"));

  const std::string screen =
      convert(compact_text({{"A", 1950, {999.99F, 1000}}}), 'C', {"P", "", "", ""});
  // 999.99 is 99999 hundredths and just fills five columns, while 1000 would need six. Unlike the
  // formats that can be read back, this one prints asterisks and the run ends normally.
  EXPECT_THAT(read_file("new"), HasSubstr("1950  99999*****\n"));
  EXPECT_THAT(screen,
              HasSubstr(" >> Numbers too wide for their fields are written as asterisks in new\n"));
}

TEST_F(Fmt, UserFormatTakesOneSeries) {
  EXPECT_THAT(convert(kOaks, 'M', {"Z", "X", "", "(3I5)", "(3f5.1)", "", ""}),
              Not(HasSubstr("New file")));
  // Only OAK1 is written: 2.12, 1.87 and 2.40 with one decimal, then 1.98 as 2.0 on a second line,
  // since the format holds three values.
  EXPECT_EQ(read_file("new"), "  2.1  1.9  2.4\n  2.0\n");
}

TEST_F(Fmt, IndicesFromTheSplineAndNormalisedAndShapedValues) {
  // Values of tests/utility/conversion/fmt_figures.py, which takes the steps one by one on series A
  // of the small site: in 1901, 1930 and 1960. Option 13 takes five passes there, each keeping the
  // mean 1.1098 and the deviation 0.4297, and moves each of these values by about 0.01.
  struct Row {
    Lines options;
    std::array<float, 3> values;
  };
  // The third row combines options 10 and 12 and expects other figures than either gives alone,
  // which shows that both act on the values.
  const Row rows[] = {
      {{"10", "i", "32", ""}, {0.5721F, 0.5765F, 1.2038F}},
      {{"12", ""}, {-0.7742F, -1.0089F, -0.2343F}},
      {{"10", "i", "32", "", "12", ""}, {-1.2739F, -1.2608F, 0.6194F}},
      {{"13", ""}, {0.7886F, 0.6829F, 1.0236F}},
  };
  const std::string site = compact_text(small_site());
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.options));
    Lines answers = {"2"};
    answers.insert(answers.end(), row.options.begin(), row.options.end());
    answers.insert(answers.end(), {"", "", "Site"});
    convert(site, 'C', answers);
    const Series converted = series_in(read_file("new"), DataFormat{'2'}).at(0);
    // The tolerance is one and a half units of the fourth decimal, the last one that the expected
    // figures have.
    EXPECT_NEAR(converted.at(1901), row.values[0], 1.5e-4);
    EXPECT_NEAR(converted.at(1930), row.values[1], 1.5e-4);
    EXPECT_NEAR(converted.at(1960), row.values[2], 1.5e-4);
  }
}

}  // namespace
}  // namespace kez::test
