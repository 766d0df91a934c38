#include "files/kept_reading.hpp"

#include "files/reading.hpp"

namespace kez::test {
namespace {

using namespace testing;

using KeptReadingInFolder = InFolder;

TextFile holding(const std::string& text) {
  TextFile lines;
  lines.write("(A,$)", text);
  return lines;
}

// A title, a doubt said once (the widths after A's end marker), and a doubt said at each reading
// (B, cut off by the end of the file), which comes after the last series.
constexpr const char* kSite =
    "Oaks of the north\n"
    "A       1950   131   273   999   342\n"
    "C       1958  1843   999\n"
    "B       1959   100\n";
constexpr const char* kOnce =
    " >> Series A has widths after its end marker on the line of 1950, which are not read";
constexpr const char* kCutOff = " >> Series B is cut off by the end of the file and is left out";

TEST_F(KeptReadingInFolder, TakesTheSeriesTwiceFromOneReadingAndShowsWhatASecondOneWould) {
  ScriptedRun scripted;
  DataFile& file = scripted.data(kSite, DataFormat::measurement);
  KeptReading reading(file);
  const auto a = IsSeries("A", 1950, {1.31F, 2.73F});
  const auto c = IsSeries("C", 1958, {18.43F});
  EXPECT_THAT(reading.read_through(), ElementsAre(a, c));

  // Whatever the file would give from now on, the second pass takes the series already read.
  file.read_instead(holding(""));
  Console& console = scripted.console;
  console.write_line("Second pass");
  DataFile& report = scripted.run.files.arch(2, AutomaticName{".OUT"});
  EXPECT_THAT(reading.next(), Optional(a));
  console.write_line("A taken");
  EXPECT_THAT(reading.next(), Optional(c));
  console.write_line("C taken");
  EXPECT_FALSE(reading.next());
  EXPECT_FALSE(reading.next());

  // The title and the cut-off show at each pass, the doubt said once only at the first.
  const std::vector<Matcher<std::string>> title = {" Title of data:", StartsWith(" Oaks")};
  std::vector<Matcher<std::string>> screen = title;
  screen.insert(screen.end(), {kOnce, kCutOff, "Second pass"});
  screen.insert(screen.end(), title.begin(), title.end());
  screen.insert(screen.end(), {"A taken", "C taken", kCutOff});
  EXPECT_THAT(lines_of(scripted.console.screen()), ElementsAreArray(screen));
  EXPECT_THAT(lines_of(report),
              ElementsAre("", StartsWith(" Title of data: Oaks"), kOnce, kCutOff));
}

TEST(KeptReading, ReadsAgainAFormatThatAsksForEachSeries) {
  ScriptedRun scripted({"(F2.0)", "1", "", "(F2.0)", "1", ""});
  DataFile& file = scripted.data(" 7\n", DataFormat::user);
  KeptReading reading(file);
  EXPECT_THAT(reading.read_through(), ElementsAre(IsSeries("", 1, {7})));
  file.read_instead(holding(" 8\n"));
  EXPECT_THAT(reading.next(), Optional(IsSeries("", 1, {8})));
  EXPECT_FALSE(reading.next());
}

TEST(KeptReading, ListensNoLongerAfterAStopWithinTheReading) {
  ScriptedRun scripted;
  DataFile& file = scripted.data("Oak\n2147483647 1\n", DataFormat::year_value);
  KeptReading reading(file);
  EXPECT_THAT([&] { reading.read_through(); }, StopsWith("Series Oak has years"));

  // Said after the reading, the warning is no part of what the second pass shows again.
  file.warn("After the stop");
  EXPECT_FALSE(reading.next());
  EXPECT_EQ(occurrences(scripted.console.screen(), " >> After the stop\n"), 1);
}

TEST(KeptReading, TakesStraightFromTheFileWithoutAFirstPass) {
  ScriptedRun scripted;
  KeptReading reading(scripted.data("1950 1\n", DataFormat::year_value));
  EXPECT_THAT(reading.next(), Optional(IsSeries("", 1950, {1})));
  EXPECT_FALSE(reading.next());
}

}  // namespace
}  // namespace kez::test
