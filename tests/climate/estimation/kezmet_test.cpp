/*
 * Runs the met dialogue from typed answers to finished files and checks the screen, the listing
 * and the regional files. The fixture writes two stations with gaps, and the tests add others or
 * feed an output of one run into the next. Monthly files hold tenths and zzzmet.dep holds
 * thousandths, so the same value appears in two scales. Expected estimates follow from one rule: a
 * station's mean plus its deviation times the regional departure.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The line of a year whose months from February on are alike.
std::string year_line(int year, int january, int others) {
  // A value takes five positions, so -9999 touches the year before it, as in 2024-9999.
  return formatted("(I4,12I5)", year, january, std::vector(11, others));
}

/// In January station A has mean 20 and deviation 10, and B has mean 3 and deviation 1. No station
/// has January 2024, and in 2023 only B has, with a departure of -1.
class Met : public Dialogue {
 protected:
  Met() {
    // Both -999 and -9999 count as gaps here. The deviation divides by the number of values: 10
    // and 30 lie 10 from their mean 20, giving 10 and not 14.1.
    write_file("a.z", text_of({"Station A", year_line(2021, 100, 10), year_line(2022, 300, 30),
                               year_line(2023, -999, 10), year_line(2024, -9999, 30)}));
    write_file("b.1", text_of({"Station B", year_line(2020, 40, 10), year_line(2021, 20, 10),
                               year_line(2022, 40, 30), year_line(2023, 20, 30)}));
  }
};

TEST_F(Met, EstimatesFromTheRegionalDepartureAndConvertsItsOwnFile) {
  const std::string screen = run({"met", "", "3", "b", "", "a.z", "b.1", "", "Region"});
  EXPECT_THAT(screen, HasSubstr("        JAN 2024 No station has data; estimated as mean"));
  EXPECT_THAT(screen, HasSubstr(" No missing values, no new file\n Station B"));
  // January 2023 becomes 20 - 1 x 10 = 10, and January 2024, where no station has a value, the
  // mean 20. The new name moves the last letter on by one, z going back to a.
  EXPECT_THAT(
      lines_of(read_file("a.a")),
      ElementsAre("Station A", StartsWith("                   (  2 VALUES ESTIMATED)         ["),
                  year_line(2021, 100, 10), year_line(2022, 300, 30), year_line(2023, 100, 10),
                  year_line(2024, 200, 30)));
  EXPECT_EQ(line_with(read_file("zzzmet.out"), "JAN  2023"),
            std::string(29, ' ') + "JAN  2023     10.0000     -1.0000     20.0000     10.0000");

  const std::string departures = read_file("zzzmet.dep");
  // Regional figures average the stations: (20 + 3) / 2 = 11.5 for the mean and (10 + 1) / 2 = 5.5
  // for the deviation. In 2021 both stations lie one deviation below their means, hence -1000.
  EXPECT_THAT(lines_from(departures, "Means:", 4),
              ElementsAre(StartsWith("Means:  11500  2000"), StartsWith("Depart:  5500  1000"),
                          year_line(2020, 1000, -1000), year_line(2021, -1000, -1000)));
  // Regional mean plus departure times regional deviation: 11.5 + 5.5 = 17 in January 2020, 11.5 -
  // 5.5 = 6 in 2021. January 2024 has no departure and gets the plain 11.5.
  const Lines averages = lines_from(read_file("zzzmet.avg"), "2020  ", 5);
  EXPECT_THAT(averages, ElementsAre(year_line(2020, 170, 10), year_line(2021, 60, 10),
                                    year_line(2022, 170, 30), year_line(2023, 60, 20),
                                    year_line(2024, 115, 30)));

  // Converting the departures alone has to give back the same averages.
  run({"met", "", "3", "c", "", "zzzmet.dep", "converted"});
  EXPECT_EQ(lines_from(read_file("converted"), "Region", 1), Lines{"Region"});
  EXPECT_EQ(lines_from(read_file("converted"), "2020  ", 5), averages);
}

TEST_F(Met, LeavesMissingAndKeepsEstimatesFromBeingNegativeOnRequest) {
  // Mean 1 and deviation 1.41 in January, so a departure of -1 would give -0.4.
  write_file("dry", text_of({"Dry", year_line(2020, 0, 10), year_line(2021, 0, 20),
                             year_line(2022, 30, 10), year_line(2023, -9999, 20),
                             year_line(2024, -9999, 10)}));
  const std::string screen =
      run({"met", "", "1", "m", "2", "n", "3", "b", "", "dry", "b.1", "", ""});
  // The -0.4 of 2023 is raised to 0. No station has January 2024, and here it stays missing, where
  // the first test expects the mean.
  EXPECT_THAT(lines_from(read_file("drz"), "2023  ", 2),
              ElementsAre(year_line(2023, 0, 20), year_line(2024, -9999, 10)));
  EXPECT_THAT(screen, HasSubstr("Missing values of dry that could not be estimated: 1"));
  for (const char* name : {"zzzmet.dep", "zzzmet.avg"}) {
    EXPECT_THAT(read_file(name), HasSubstr("\n2024-9999")) << name;
  }
}

TEST_F(Met, KeepsAStationOutOfAMonthThatItNeverHas) {
  write_file("c.1", text_of({year_line(2021, -9999, 10), year_line(2022, -9999, 30)}));
  const std::string screen = run({"met", "", "", "b.1", "c.1", "", ""});
  // c.1 has no January, so the January figures are those of b.1 alone; from February on both
  // stations have mean 2 and deviation 1.
  EXPECT_THAT(lines_from(read_file("zzzmet.dep"), "Means:", 2),
              ElementsAre(StartsWith("Means:   3000  2000"), StartsWith("Depart:  1000  1000")));
  // Neither of its gaps can be filled, and it has no new file.
  EXPECT_THAT(screen, HasSubstr(" No missing values, no new file\n Station B"));
  EXPECT_THAT(screen, HasSubstr(" No values estimated, no new file\n"));
  EXPECT_THAT(screen, HasSubstr("Missing values of c.1 that could not be estimated: 2"));
  EXPECT_THAT(read_file("zzzmet.out"),
              HasSubstr("Station record has missing values that could not be estimated; no new"));
  EXPECT_THAT(files(), ElementsAre("a.z", "b.1", "c.1", "zzzmet.dep", "zzzmet.out"));
}

TEST_F(Met, WritesAsterisksForRegionalMeansOfFlowButNotForItsEstimates) {
  // In January the stations have the means 1200 and 2500, and 2003 has the departure 0.
  write_file("up", text_of({year_line(2001, 10000, 10000), year_line(2002, 14000, 14000),
                            year_line(2003, -9999, 12000)}));
  write_file("down", text_of({year_line(2001, 20000, 20000), year_line(2002, 30000, 30000),
                              year_line(2003, 25000, 25000)}));
  const std::string screen = run({"met", "", "", "up", "down", "", "Flow"});
  const std::string warning =
      " >> Numbers too wide for their fields are written as asterisks in ZZZMET.DEP\n";
  EXPECT_EQ(occurrences(screen, warning), 1);
  EXPECT_EQ(occurrences(read_file("zzzmet.out"), warning), 1);
  // The regional mean (1200 + 2500) / 2 = 1850 is 1850000 in thousandths, seven digits for a field
  // of six, in each of the twelve months.
  EXPECT_THAT(lines_from(read_file("zzzmet.dep"), "Means:", 1),
              ElementsAre("Means: " + std::string(72, '*')));
  // The estimate uses the station's own mean, 1200, which fits.
  EXPECT_THAT(lines_from(read_file("uq"), "\n2003", 1), ElementsAre(year_line(2003, 12000, 12000)));

  const Transcript conversion = attempt({"met", "", "3", "c", "", "zzzmet.dep", "averages"});
  EXPECT_EQ(conversion.status, 1);
  EXPECT_THAT(conversion.errors, HasSubstr(">> The header of zzzmet.dep has asterisks for a "
                                           "regional mean or standard deviation that did not fit"));
}

TEST_F(Met, LeavesNoPartOfARecordWhoseEstimateDoesNotFit) {
  // In 2003 the second station lies a standard deviation above its mean, and so does the
  // estimate for the first: some 9500 + 700, beyond the 9999.9 that a monthly file holds.
  write_file("up", text_of({year_line(2001, 90000, 90000), year_line(2002, 99999, 99999),
                            year_line(2003, -9999, 99999)}));
  write_file("down", text_of({year_line(2001, 20000, 20000), year_line(2002, 30000, 30000),
                              year_line(2003, 40000, 40000)}));
  const Transcript transcript = attempt({"met", "", "", "up", "down", "", "Flow"});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors,
              HasSubstr(">> Year 2003 of the completed record of up has a number that does not "
                        "fit the monthly format"));
  // In tenths the estimate has six digits for a field of five. The years 2001 and 2002 would fit,
  // yet no file uq may remain.
  EXPECT_THAT(files(), testing::Not(testing::Contains("uq")));
}

TEST_F(Met, NeverReplacesAStationByAnother) {
  const std::string original = read_file("b.1");
  // b.0 now has gaps to fill, and moving its last character on by one would give b.1, the name of
  // the other station.
  write_file("b.0", read_file("a.z"));
  EXPECT_THAT(run({"met", "", "3", "n", "", "b.1", "b.0", "", "y", "n", "new"}),
              HasSubstr("New file with estimated data is new"));
  EXPECT_EQ(read_file("b.1"), original);
}

TEST_F(Met, StopsOnFilesThatItCannotUse) {
  write_file("early", text_of({year_line(1789, 1, 1)}));
  write_file("empty", "");
  // In the third case b.1 is an ordinary station file, without the header that a conversion needs.
  for (const auto& [answers, message] : std::vector<std::pair<Lines, std::string>>{
           {{"met", "1", "", "early"}, ">> Data begin before program capacity"},
           {{"met", "2", "", "empty"}, ">> File empty holds no monthly data"},
           {{"met", "3", "3", "c", "", "b.1", "new"}, "no means and departures in header"}}) {
    const Transcript transcript = attempt(answers);
    EXPECT_EQ(transcript.status, 1);
    EXPECT_THAT(transcript.errors, HasSubstr(message));
  }
  // The refused conversion must not leave its output behind.
  EXPECT_THAT(files(), testing::Not(testing::Contains("new")));
}

}  // namespace
}  // namespace kez::test
