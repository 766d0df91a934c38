/*
 * Checks how codes that stand among measured values are found, counted and reported. CodeWatch
 * collects them through note as series are read and speaks in say; the tests compare what reaches
 * the screen and the report. AbsentRingCodes counts rings by the marks in absent_rings, so
 * give_absent_ring_codes or note_absent_rings has to mark a series before it is noted.
 */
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
  // Values are in millimetres, and the code shows only when they are turned back into file fields:
  // -9.99 at 100 units and -0.999 at 1000 units are both the field -999.
  const auto widths = [](const char* title, std::vector<float> values, int units) {
    return Series{
        .title = title, .first_year = 1950, .values = values, .units_per_millimetre = units};
  };
  codes.note(rings, widths("SOUND", {0, 1.5F, -0.5F, -5.12F}, 100));  // a field of -512 is a width
  codes.note(rings, widths("OAK01", {1, -9.99F}, 100));    // a field of -999 in hundredths
  codes.note(rings, widths("OAK02", {-0.999F, 1}, 1000));  // and in thousandths
  codes.note(rings, widths("OAK01", {1, -9.99F}, 100));    // read again
  // The years limit what counts: the code stands in 1951, one year after the last year used.
  codes.note(rings, widths("OAK03", {1, -9.99F}, 100), {1940, 1950});  // its code is not used
  codes.note(months, {"RAIN", 1950, {12, YMIS}});
  codes.note(months, {"KEPT", 1950, {-9.99F}});  // only a Measurement field is such a code
  codes.note(months, {"CODED", 1950, {-999}});
  // The report opens only after the series were noted, yet it gets the same lines as the screen,
  // because nothing is said before say.
  DataFile& report = script.run.files.arch(6, AutomaticName{".OUT"});
  codes.say(rings);
  // A second call must add nothing, or the exact comparisons below would find each line twice.
  codes.say(rings);

  const Lines said = {
      " >> The absent-ring code -999 enters the figures as a measurement: 3 series hold it, the "
      "first Series OAK01",
      " >> The missing-month code -999.9 enters the figures as a measurement: Series RAIN holds "
      "it"};
  // The three holders are OAK01, OAK02 and CODED; reading OAK01 again does not count it twice.
  // RAIN comes from the other file but is reported by the same call.
  EXPECT_THAT(lines_of(script.console.screen()), ElementsAre(said[0], said[1]));
  EXPECT_THAT(lines_of(report), ElementsAre(said[0], said[1]));
}

TEST_F(CodeWatchTest, SaysNothingOfSoundSeries) {
  ScriptedRun script;
  const DataFile& rings = script.data("", DataFormat::measurement);
  CodeWatch codes;
  // These values lie just outside the rule: 9.99 is the field 999, which is positive, and -5.12 is
  // the field -512, the bound itself, while a code has to be below it.
  codes.note(rings, {.title = "OAK",
                     .first_year = 1950,
                     .values = {0, 9.99F, 0.999F, -5.12F, -0.07F},
                     .units_per_millimetre = 100});
  codes.say(rings);
  EXPECT_EQ(script.console.screen(), "");
  EXPECT_FALSE(codes.found_codes());
}

TEST_F(CodeWatchTest, NamesTheCodeThatItFound) {
  // Each row: the fields of one Measurement series in hundredths, and what is said of them.
  const std::pair<std::vector<float>, std::string> rows[] = {
      {{1, -8.88F},
       "The absent-ring code -888 enters the figures as a measurement: Series OAK "
       "holds it"},
      {{-50.00F, 1},
       "The absent-ring code -5000 enters the figures as a measurement: Series OAK "
       "holds it"},
      {{-9.99F, -8.88F},
       "The absent-ring codes below -512 enter the figures as measurements: "
       "Series OAK holds them"},
  };
  // Each row gets its own run and its own CodeWatch, since a code left over from the row before
  // would change the wording. With two different codes in one series the message turns to the
  // plural and names no number.
  for (const auto& [values, said] : rows) {
    ScriptedRun script;
    const DataFile& rings = script.data("", DataFormat::measurement);
    CodeWatch codes;
    codes.note(rings,
               {.title = "OAK", .first_year = 1950, .values = values, .units_per_millimetre = 100});
    codes.say(rings);
    EXPECT_EQ(script.console.screen(), " >> " + said + "\n");
    EXPECT_TRUE(codes.found_codes());
  }
}

TEST(AbsentRingCodes, CountsTheCodesOfMeasurementFieldsAndThoseThatAFileHoldsAsAnother) {
  ScriptedRun script;
  const DataFile& file = script.data("", DataFormat::measurement);
  const auto widths = [](std::vector<float> values) {
    return Series{
        .title = "OAK", .first_year = 1950, .values = values, .units_per_millimetre = 100};
  };
  // At 100 units -9.99 becomes -999 and -304.93 becomes -30493, while -5.12 and -0.07 stay widths.
  Series given = widths({1.5F, -9.99F, -304.93F, -5.12F, -0.07F});
  give_absent_ring_codes(given);
  give_absent_ring_codes(given);  // a code that the series knows stays as it is
  EXPECT_THAT(given.values, ElementsAre(1.5F, -999, -30493, -5.12F, -0.07F));
  EXPECT_THAT(given.absent_rings, ElementsAre(false, true, true, false, false));

  // Of another series, only a code that Compact writes as another number counts; a value below
  // -512 that the series does not know for a code is none.
  Series compact = {"ELM", 1950, {-999, -5000, YMIS}};
  note_absent_rings(compact);
  EXPECT_THAT(compact.absent_rings, ElementsAre(true, true, false));
  Series ash = {"ASH", 1950, {-999}};
  note_absent_rings(ash);
  AbsentRingCodes taken;
  AbsentRingCodes written(-999);
  // The same four series go to both counters. The first counts just the two rings of the given
  // series. The second, made for -999, adds the -5000 of ELM, which has to change to be written;
  // the -999 of ELM and ASH stay as they are and do not count. COMPUTED has no marks and adds
  // nothing to either.
  for (AbsentRingCodes* codes : {&taken, &written}) {
    codes->note(given);
    codes->note(compact);
    codes->note(ash);
    codes->note(Series{"COMPUTED", 1950, {-5000, -600.5F}});
  }
  taken.say(file);
  written.say(file);
  EXPECT_THAT(lines_of(script.console.screen()),
              ElementsAre(" >> 2 rings of codes below -512, in 1 series, were taken as absent",
                          " >> 3 rings of codes below -512, in 2 series, were written as the "
                          "absent-ring code -999"));
}

}  // namespace
}  // namespace kez::test
