#include "files/coded_values.hpp"

#include <gmock/gmock.h>

#include "files/monthly_table.hpp"
#include "support/in_folder.hpp"
#include "support/lines.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using CodeWatchTest = InFolder;  // for the report

TEST_F(CodeWatchTest, NamesEachCodeItsFirstSeriesAndHowManyHoldIt) {
  ScriptedRun script;
  const DataFile& rings = script.data("", DataFormat::measurement, 1);
  const DataFile& months = script.data("", DataFormat::compact, 2);
  CodeWatch codes;
  const auto widths = [](const char* title, std::vector<float> values, int units) {
    return Series{
        .title = title, .first_year = 1950, .values = values, .units_per_millimetre = units};
  };
  codes.note(rings, widths("SOUND", {0, 1.5F, -0.5F, -5.12F}, 100));  // a field of -512 is a width
  codes.note(rings, widths("OAK01", {1, -9.99F}, 100));    // a field of -999 in hundredths
  codes.note(rings, widths("OAK02", {-0.999F, 1}, 1000));  // and in thousandths
  codes.note(rings, widths("OAK01", {1, -9.99F}, 100));    // read again
  codes.note(rings, widths("OAK03", {1, -9.99F}, 100), {1940, 1950});  // its code is not used
  codes.note(months, {"RAIN", 1950, {12, YMIS}});
  codes.note(months, {"KEPT", 1950, {-9.99F}});  // only a Measurement field is such a code
  codes.note(months, {"CODED", 1950, {-999}});
  DataFile& report = script.run.files.arch(6, AutomaticName{".OUT"});
  codes.say(rings);
  codes.say(rings);

  const Lines said = {
      " >> The absent-ring code -999 enters the figures as a measurement: 3 series hold it, the "
      "first Series OAK01",
      " >> The missing-month code -999.9 enters the figures as a measurement: Series RAIN holds "
      "it"};
  EXPECT_THAT(lines_of(script.console.screen()), ElementsAre(said[0], said[1]));
  EXPECT_THAT(lines_of(report), ElementsAre(said[0], said[1]));
}

TEST_F(CodeWatchTest, SaysNothingOfSoundSeries) {
  ScriptedRun script;
  const DataFile& rings = script.data("", DataFormat::measurement);
  CodeWatch codes;
  codes.note(rings, {.title = "OAK",
                     .first_year = 1950,
                     .values = {0, 9.99F, 0.999F, -5.12F, -0.07F},
                     .units_per_millimetre = 100});
  codes.say(rings);
  EXPECT_EQ(script.console.screen(), "");
}

TEST_F(CodeWatchTest, NamesTheCodeThatItFound) {
  // Each row: the fields of one Measurement series in hundredths, and the code named.
  const std::pair<std::vector<float>, std::string> rows[] = {
      {{1, -8.88F}, "-888"},
      {{-50.00F, 1}, "-5000"},
      {{-9.99F, -8.88F}, "below -512"},
  };
  for (const auto& [values, named] : rows) {
    ScriptedRun script;
    const DataFile& rings = script.data("", DataFormat::measurement);
    CodeWatch codes;
    codes.note(rings,
               {.title = "OAK", .first_year = 1950, .values = values, .units_per_millimetre = 100});
    codes.say(rings);
    EXPECT_EQ(script.console.screen(),
              " >> The absent-ring code " + named +
                  " enters the figures as a measurement: Series OAK holds it\n");
  }
}

}  // namespace
}  // namespace kez::test
