/*
 * Checks datol and read_all_series where the format has to be asked for, is typed by the user or
 * meets impossible data. The scripted answers are used in order, so each list must match the
 * questions that the reading asks.
 */
#include "files/series_reader.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

TEST(SeriesReader, AsksForAFormatThatIsNotSettled) {
  EXPECT_THAT(Reading({"7"}, DataFormat::unsettled, {"", "1"}).series,
              ElementsAre(IsSeries("", 1, {7})));

  ScriptedRun scripted({"1"});
  DataFile& file = scripted.data("7\n", DataFormat{'Z'});
  // A letter that names no format gives no series at the first call; the second call on the same
  // file then reads it.
  EXPECT_FALSE(datol(file));
  EXPECT_THAT(datol(file), Optional(IsSeries("", 1, {7})));
}

TEST(SeriesReader, AsksNothingWhenNoFileWasNamed) {
  // The only answer goes to the file name, which leaves none for a question about the format.
  ScriptedRun scripted({""});
  EXPECT_FALSE(datol(scripted.run.files.arch(1, ExistingData{"DATA"})));
}

TEST(SeriesReader, ReadsByATypedFormatUntilTheAnswerIsEmpty) {
  // Each pair of answers is a format and a number of values. The third value comes from the second
  // line, whose 9 is dropped, and the next format starts on the third line, where F2.1 reads 45 as
  // 4.5.
  const Reading reading({" 1 2", " 3 9", "x45"}, DataFormat::user,
                        {"(2f2.0)", "3", "(1X,F2.1)", "1", ""});
  EXPECT_THAT(reading.series, ElementsAre(IsSeries("", 1, {1, 2, 3}), IsSeries("", 1, {4.5F})));
}

TEST(SeriesReader, ReportsATypedFormatThatFails) {
  // The formats fail in different ways: too few lines for 25 values, integer fields, a missing
  // parenthesis and no field at all.
  for (const char* format : {"(10F8.0)", "(25I2)", "(F8.0", "(1X)"}) {
    const Reading reading({"1", "2"}, DataFormat::user, {format, "25"});
    EXPECT_THAT(reading.series, IsEmpty());
    EXPECT_THAT(reading.screen, HasSubstr(" >> Sbr DATOL: Format error or less than    25 data"));
  }
  // A huge count must also end when the data run out.
  EXPECT_THAT(Reading({"1"}, DataFormat::user, {"(F1.0)", "2147483647"}).series, IsEmpty());
}

TEST(SeriesReader, StopsOnImpossibleYearsAndValues) {
  EXPECT_THAT(
      [] {
        // The first year is the largest 32-bit int, so no year can follow it.
        Reading({"Oak", "2147483647 1", "5 1"}, DataFormat::year_value);
      },
      StopsWith("Series Oak has years"));
  EXPECT_THAT(
      [] {
        Reading({"       1=N    1900=I Oak 99(26F3.0)~", "  1"}, DataFormat::compact);
      },
      StopsWith("Series Oak has values"));
}

using SeriesReaderInFolder = InFolder;

TEST_F(SeriesReaderInFolder, RepeatsTitlesAndWarningsInTheReport) {
  ScriptedRun scripted;
  DataFile& report = scripted.run.files.arch(2, AutomaticName{".OUT"});
  // The report is opened before this call, so that the messages of the reading reach it.
  datol(scripted.data("Oaks of the north\nA       1959   100\n", DataFormat::measurement));
  EXPECT_THAT(lines_of(report), ElementsAre("", StartsWith(" Title of data: Oaks of the north"),
                                            StartsWith(" >> Series A is cut off")));
}

}  // namespace
}  // namespace kez::test
