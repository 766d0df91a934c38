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
  codes.note(rings, {"SOUND", 1950, {0, 1.5F, -0.5F, -9.98F}});
  codes.note(rings, {"OAK01", 1950, {1, -9.99F}});                // a field of -999 in hundredths
  codes.note(rings, {"OAK02", 1950, {-0.999F, 1}});               // and in thousandths
  codes.note(rings, {"OAK01", 1950, {1, -9.99F}});                // read again
  codes.note(rings, {"OAK03", 1950, {1, -9.99F}}, {1940, 1950});  // its code is not used
  codes.note(months, {"RAIN", 1950, {12, YMIS}});
  codes.note(months, {"KEPT", 1950, {-9.99F}});  // only a Measurement field of -999 is the code
  codes.note(months, {"CODED", 1950, {-600}});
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
  codes.note(rings, {"OAK", 1950, {0, 9.99F, 0.999F, -9.98F, -511}});
  codes.say(rings);
  EXPECT_EQ(script.console.screen(), "");
}

}  // namespace
}  // namespace kez::test
