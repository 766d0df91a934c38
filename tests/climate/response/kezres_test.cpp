/*
 * Runs the "res" dialogue on synthetic climate and tree-ring files whose regression results can be
 * computed by hand. The climate variables and the chronology are sums of orthogonal waves of 1 and
 * -1, so variances add up and correlations are simple fractions. The fixture writes the files,
 * answers() builds the common start of the script, and the tests append years, window and limits.
 * Expected numbers hold only for spans that are a multiple of 16 years, such as 1761 to 2016 with
 * its 256.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "files/compact.hpp"
#include "files/monthly_table.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A series of 1 and -1. Over a multiple of 16 years, those of the numbers 1 to 15 have the mean 0
/// and are uncorrelated, so that regressions can be worked by hand.
int wave(int number, int year) {
  // The sign is the parity of the bits that number and year share: for number 3 and year 1761,
  // whose lowest four bits are 0001, one bit is shared and the result is -1. The product of two
  // waves is the wave of their exclusive or, which is why different numbers are uncorrelated.
  return std::popcount(static_cast<unsigned>(number & year)) % 2 == 0 ? 1 : -1;
}

class Res : public Dialogue {
 protected:
  static constexpr YearSpan kYears = {1700, 2030};

  /// January follows February with r = 0.6. The chronology is 3 Jan + 4 Feb + 5 times the rain of
  /// the December before + 7 times a noise, where each has the standard deviation 1.
  Res() {
    // Values are in tenths. December uses the wave of the next year, because it acts on the growth
    // of that year. January is 3 and 4 parts of two waves, with the deviation 5 of the other
    // months, and shares 3 / 5 = 0.6 with February.
    write_climate("heat", [](int year, int month) {
      if (month == 12) return 5 * wave(12, year + 1);
      return month == 1 ? 3 * wave(2, year) + 4 * wave(1, year) : 5 * wave(month, year);
    });
    // The rain of January to November uses waves 4 to 14. Wave 14 is also the noise of the
    // chronology, so a window that took in November of the growth year would explain that noise.
    write_climate("rain", [](int year, int month) {
      return 100 + 10 * (month == 12 ? wave(15, year + 1) : wave(month + 3, year));
    });
    write_chronologies("trees", kYears.first);
  }

  static void write_climate(const std::string& name, const std::function<int(int, int)>& tenths) {
    std::string text;
    for (int year = kYears.first; year <= kYears.last; ++year) {
      text += formatted("(I4)", year);
      for (int month = 1; month <= kMonths; ++month) text += formatted("(I5)", tenths(year, month));
      text += '\n';
    }
    write_file(name, text);
  }

  // The values come from the years of kYears whatever first_year is, so an earlier first_year
  // shifts the whole chronology against the climate.
  static void write_chronologies(const std::string& name, int first_year) {
    Series wanted = {"XYZRES", first_year};
    for (int year = kYears.first; year <= kYears.last; ++year) {
      // Standardised January is 0.6 of wave 2 and 0.8 of wave 1. Three times that plus 4 times
      // wave 2 gives 5.8 and 2.4, hence 58 and 24 in tenths.
      const int tenths =
          300 + 58 * wave(2, year) + 24 * wave(1, year) + 50 * wave(15, year) + 70 * wave(14, year);
      wanted.values.push_back(static_cast<float>(tenths) / 10);
    }
    TextFile file = TextFile::open(name, DiskFile::Access::create).value();
    // A short series of another version comes first, so a run that ignored the version asked for
    // would read the wrong data.
    datw({"XYZSTD", 1900, {1, 2}}, file);
    datw(wanted, file);
    file.close();
  }

  /// The answers up to the question for the first year, and then these.
  static Lines answers(const std::string& job, const std::string& second_file, const Lines& rest) {
    Lines all = {"res", job, "Waves", "trees", "res", "", "heat", "", "", second_file};
    // A second climate file brings two further questions; without one, the empty name goes
    // straight on to the years.
    if (!second_file.empty()) all.insert(all.end(), {"", ""});
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  }
};

TEST_F(Res, WithAllComponentsIsOrdinaryLeastSquares) {
  run(answers("", "rain", {"1761", "2016", "0", "2", "3", "100", "", "", ""}));
  const std::string report = read_file("zzzres.out");

  // The variance is 9 + 16 + 2 (0.6) 12 + 25 + 49 = 113.4, of which 49 stay unexplained.
  const double deviation = std::sqrt(113.4);
  // Six variables and the mean leave 256 - 6 - 1 = 249 degrees of freedom.
  const double error = std::sqrt(49 / 113.4 / 249);
  EXPECT_EQ(line_with(report, "Multiple correlation"),
            " Multiple correlation coefficient (R)  0.7536    Total variance explained  56.79%");
  EXPECT_NEAR(number_in(line_with(report, "F-value"), 9, 17), 249 * 64.4 / (6 * 49), 2e-3);
  const Lines table = lines_from(report, "FEB T **", 6);
  // The rows run from the latest month to the earliest, temperature before rain: FEB T, JAN T,
  // DECpT, then the same months of rain.
  const std::vector<double> weights = {4, 3, 0, 0, 0, 5};
  for (int i = 0; i < 6; ++i) {
    // 1.9695 is the two-sided 95% point of Student's t for 249 degrees of freedom. The correlation
    // of 0.6 widens the error of January and February heat by 1 / root(1 - 0.36) = 1 / 0.8.
    const double half_width = 1.9695 * error / (i < 2 ? 0.8 : 1);
    EXPECT_NEAR(number_in(table[i], 105, 112), weights[i] / deviation, 1e-4) << table[i];
    EXPECT_NEAR(number_in(table[i], 113, 120), weights[i] / deviation + half_width, 1e-4);
    EXPECT_EQ(columns(table[i], 102, 104), weights[i] > 0 ? " **" : "   ");
  }
  EXPECT_NEAR(number_in(table[0], 78, 85), 5.8 / deviation, 1e-4);
  // Fisher's z of that correlation, 0.6106, reaches 1.96 / root(256 - 3) each way: the limits
  // 0.6255 and 0.4523 of the correlation are 2 h = 0.1733 apart, and are printed as r + h, r - h.
  EXPECT_NEAR(number_in(table[0], 86, 93), 0.6313, 1e-4);
  EXPECT_NEAR(number_in(table[0], 94, 101), 0.4580, 1e-4);
}

TEST_F(Res, SavesTheSecondRegressionEarliestMonthFirst) {
  run(answers("", "rain", {"1761", "2016", "0", "2", "3", "100", "", "", "N"}));
  const std::string coefficients = read_file("zzzres.coe");
  EXPECT_THAT(lines_from(coefficients, "1761", 3),
              ElementsAre(" 1761 2016   12    2    3    3", "   DECpT   JAN T   FEB T",
                          "   DECpP   JAN P   FEB P"));
  // The second component of January and February has t = 1 / root(5 * 49 / 249), just above 1.
  EXPECT_THAT(coefficients, HasSubstr(" 0.28172 0.37562\n 0.46953"));
  const std::string plot = read_file("zzzres.plt");
  EXPECT_THAT(plot, testing::StartsWith("   12    3    0    2" + std::string(29, ' ') +
                                        "1       Response Function: QVAR= 56.8%"));
  // January's correlation is (3 + 0.6 * 4) / 10.649 = 0.5071: it includes what January shares with
  // February, unlike its coefficient of 0.2817.
  EXPECT_THAT(lines_from(plot, "Correlation Function", 4).back(),
              HasSubstr(" 0.5071 0.5447 0.4695"));

  const std::vector<Series> saved = series_in(read_file("zzzres"));
  ASSERT_EQ(saved.size(), 5U);
  EXPECT_EQ(saved[4].title, "Estimate: Waves");
  EXPECT_EQ(saved[4].span(), (YearSpan{1761, 2016}));
  for (int year = 1761; year <= 2016; ++year) {
    // Series 3 is the chronology and series 4 its estimate; what separates them is exactly the
    // noise.
    ASSERT_NEAR(saved[3].at(year) - saved[4].at(year), 7 * wave(14, year), 1e-3) << year;
  }
  // Both halves have 128 years, a multiple of 16, so each keeps the means and variances of the
  // whole, and the reduction of error equals the explained variance, 1 - 49 / 113.4.
  run({"vfy", "", "zzzres", "", "", "1761", "1888", "1889", "2016", ""});
  EXPECT_THAT(line_with(read_file("zzzvfy.out"), "Reduction of error"), HasSubstr("0.5679"));
}

TEST_F(Res, SavesTheCoefficientsOfBothTypesForAWindowOfOneMonth) {
  // February's heat is the second wave, with r = 5.8 / root(113.4); its rain, the fifth, has r = 0.
  run(answers("", "rain", {"1761", "2016", "0", "2", "1", "", "100", "", "", "N"}));
  ASSERT_EQ(lines_of(read_file("zzzres.coe")).size(), 5U);
  const Lines coefficients = lines_from(read_file("zzzres.coe"), "1761", 5);
  EXPECT_EQ(coefficients[1], "   FEB T");
  EXPECT_EQ(coefficients[2], "   FEB P");
  EXPECT_NEAR(std::stod(coefficients[3]), 5.8 / std::sqrt(113.4), 2e-5);
  // The true value is 0, so rounding may leave either sign.
  EXPECT_THAT(coefficients[4], testing::MatchesRegex("[ -]0\\.00000"));
}

TEST_F(Res, KeepsAFieldOf999AsADepartureAndSaysSo) {
  // The window runs from December to February. January 1760 lies before the years, and March 1800
  // outside the window; December 1762 comes first in the file of the fields that are used.
  write_climate("departures", [](int year, int month) {
    // December 1762 belongs to the growth year 1763. February 1950 is used as well, but one
    // warning names only the first such field.
    const std::pair<int, int> typed[] = {{1760, 1}, {1800, 3}, {1950, 2}, {1762, 12}};
    return std::ranges::count(typed, std::pair(year, month)) > 0 ? -999 : 10 * wave(month, year);
  });
  const std::string screen =
      run(answers("", "departures", {"1761", "2016", "0", "2", "3", "100", "", "N", "N"}));
  const std::string warning =
      " >> File departures has -999 for DEC 1762, which is taken as the value -99.9, not as "
      "missing\n";
  const std::string report = read_file("zzzres.out");
  EXPECT_EQ(occurrences(screen, warning), 1);
  EXPECT_EQ(occurrences(report, warning), 1);
  EXPECT_THAT(line_with(report, "DECpP"), HasSubstr("  -99.900"));
}

TEST_F(Res, AsksAgainAndMovesTheYearsToFitTheData) {
  // The same values begin a year early, in 1699, so chronology and climate cover different years
  // and the span has to be adjusted.
  write_chronologies("south", kYears.first - 1);
  Lines script = {"res", "", "", "", "south", "ars", "res", "s"};
  script.insert(script.end(), {"", "heat", "", "Rise", "rain", "", "Rain", "h", "r"});
  script.insert(script.end(), {"2030", "", "", "1799", "-1", "9"});  // years and prior growth
  script.insert(script.end(), {"-1", "3", "16", "2", "y", "", "1000", "N", "N"});
  const std::string screen = run(script);
  EXPECT_THAT(screen, HasSubstr("Version ARS of chronology not found"));
  EXPECT_THAT(screen, HasSubstr("Interval of chronology 1699 to 2029"));
  EXPECT_THAT(screen, HasSubstr("Adjusted analysis span        1703  1799    97"));
  EXPECT_THAT(screen, HasSubstr("At most 15 months"));

  const std::string report = read_file("zzzres.out");
  EXPECT_THAT(report, HasSubstr("for: Chron: south" + std::string(35, ' ') + " Clim: heat"));
  EXPECT_THAT(report, HasSubstr("           4  S# 2R  "));
  EXPECT_THAT(line_with(report, "CRN-3"), HasSubstr("7  CRN-3     26.200   31.400   38.600"));
  EXPECT_THAT(report, HasSubstr("Variance explained by prior growth"));
  EXPECT_THAT(report, testing::EndsWith("No regressors selected\n"));
  // With no regressors selected, the report is the only file added.
  EXPECT_THAT(files(), ElementsAre("heat", "rain", "south", "trees", "zzzres.out"));
}

TEST_F(Res, StopsAtAChronologyFileWithoutSeries) {
  write_file("none", "A title and no series\n");
  const Transcript transcript = attempt({"res", "", "Waves", "none", "C", "std"});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_EQ(transcript.errors, ">> The file has no series\n");
  // A missing version leads to the question again, as in the test before; a file without any
  // series must stop the run instead of repeating it.
  EXPECT_EQ(occurrences(transcript.screen, "Use version"), 1);
}

TEST_F(Res, LeavesOutWhatTheDataCannotTell) {
  // Both climate files are the same, so the four variables hold only two independent ones.
  run(answers("a", "heat", {"1761", "2016", "0", "2", "2", "", "100", "", "N", "N"}));
  EXPECT_THAT(read_file("ares.out"), HasSubstr("  2 principal components retained"));

  // Four years allow at most three components once the mean is removed, which leaves 4 - 3 - 1 = 0
  // degrees of freedom. The significance then has to stay blank.
  run(answers("b", "rain", {"1901", "1904", "0", "2", "2", "", "100", "", "N", "N"}));
  const std::string report = read_file("bres.out");
  EXPECT_THAT(report, HasSubstr(">>> Degrees of freedom less than 1"));
  EXPECT_THAT(report, HasSubstr(" F-value          significant"));
  EXPECT_EQ(occurrences(report, "***"), 0);
}

TEST_F(Res, StopsOnDataThatItCannotUse) {
  write_climate("gaps", [](int year, int month) {
    return year == 1950 && month == 12 ? -9999 : month == 6 ? 77 : 10 + wave(month, year);
  });
  // The first case needs December 1950 as the month before 1951; the second includes June, which
  // is 77 in every year.
  const std::vector<std::pair<Lines, std::string>> cases = {
      {{"1951", "", "0", "2", "3", "", "", "", ""}, "File gaps has no value for DEC 1950"},
      {{"", "", "0", "6", "2", "", "", "", "", ""}, "Variable JUN P is constant"},
      {{"", "1701", "0", "2", "3"}, "Too few years remain"},
  };
  for (char job = 'a'; const auto& [rest, message] : cases) {
    const Transcript transcript = attempt(answers({job++}, "gaps", rest));
    EXPECT_EQ(transcript.status, 1);
    EXPECT_THAT(transcript.errors, HasSubstr(message));
  }
  run(answers("", "gaps", {"", "1950", "0", "2", "3", "", "", "", ""}));  // the gap is not used
}

}  // namespace
}  // namespace kez::test
