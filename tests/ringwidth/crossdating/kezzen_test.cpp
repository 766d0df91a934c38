/*
 * Runs the crossdating program on generated sites and reads its verdicts from fixed columns of the
 * report and from the screen. The generated series share one signal, so they match wherever they
 * overlap, and a test sets up a fault by shifting, cutting or altering a series. The spans are
 * chosen so that counts of years and segments can be worked by hand. The last test uses the small
 * site and figures computed elsewhere instead.
 */
#include "files/series_lines.hpp"
#include "generator/synthetic_site.hpp"
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"
#include "support/small_site.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// Fixture that turns lists of series into input files and answers. The screen of the latest run
// stays in a member while the report is returned, so a test has to look at the screen before it
// calls check again.
class Zen : public Dialogue {
 protected:
  /// Runs ZEN with these answers to its option menu and after it, and returns the report.
  std::string check(const std::vector<Series>& dated, const std::vector<Series>& undated = {},
                    const Lines& options = {""}) {
    Lines answers = {"zen", ""};
    for (const auto& [name, series] : {std::pair{"dated", dated}, {"undated", undated}}) {
      // An empty answer says that there is no such file. A file that is named raises a question
      // about its format, as these are Measurement files, and the second empty answer takes the
      // default.
      answers.emplace_back(series.empty() ? "" : name);
      if (!series.empty()) answers.emplace_back();
      write_file(name, synthetic::measurement_text(series));
    }
    answers.emplace_back("Test site");
    answers.insert(answers.end(), options.begin(), options.end());
    screen = run(answers);
    std::string report = read_file("zzzzen.out");
    // The report is deleted once it is read, so that a test can call check repeatedly and never
    // sees an older report.
    std::remove("zzzzen.out");
    return report;
  }

  /// Series that cover just these years and share a signal.
  static std::vector<Series> covering(const std::vector<YearSpan>& spans) {
    YearSpan all;
    for (const YearSpan span : spans) all = joined(all, span);
    // The series are generated over all the years together and cut afterwards; that is what gives
    // them a common signal. The names follow the order of the spans: SYN001A, SYN001B, SYN002A and
    // so on.
    std::vector<Series> series =
        synthetic::make_site({length(spans), all, all.years(), all.years()}).series;
    for (int i = 0; i < length(spans); ++i) series[i] = series[i].part(spans[i]);
    return series;
  }

  static std::string from(const std::string& report, const std::string& heading) {
    // A heading that is not found gives an empty string, as the position is held to the size of
    // the report; substr would throw beyond it.
    return report.substr(std::min(report.find(heading), report.size()));
  }

  std::string screen;
};

TEST_F(Zen, FindsTheFaultsOfTheExampleSiteAndDatesItsBeam) {
  const synthetic::ExampleSite site = synthetic::make_example_site();
  const std::string report = check(site.dated, {site.undated});

  // Every segment of the misdated series, and no other, fits best one year earlier.
  const std::string statistics = line_with(from(report, "PART 7:"), site.misdated);
  const int segments = nint(number_in(statistics, 31, 37));
  // The first number is how many segments the series has and the second how many are flagged; they
  // are equal when all of them are.
  EXPECT_EQ(number_in(statistics, 38, 44), segments);
  // The screen gives the total over all series. As it equals the count for the misdated one, no
  // other series has a flagged segment.
  EXPECT_EQ(number_in(line_with(screen, "possible problems"), 33, 37), segments);
  EXPECT_EQ(occurrences(from(report, "PART 6:"), "\n+               -1   "), segments);
  EXPECT_EQ(occurrences(report, "___B"), segments);

  EXPECT_EQ(line_with(report, " absent rings:"),
            formatted("(1X,A8,'    1 absent rings:',T30,I6)", Text<8>(site.with_absent),
                      site.absent_year));
  EXPECT_EQ(number_in(lines_from(report, " Absent rings:  Year", 2)[1], 1, 29), site.absent_year);

  // The line below the heading is the best match, so a wrong date in first place fails even if the
  // right one follows.
  const std::string best = lines_from(report, "Add No R_av", 2)[1];
  EXPECT_EQ(number_in(best, 5, 10), site.undated_first_year - 1);
  EXPECT_GT(number_in(best, 14, 18), 0.6);

  int pages = 0;
  for (const std::string& line : lines_of(report)) {
    if (columns(line, 125, 128) != "Page") continue;
    // The counter rises only on lines that carry a page number, so the pages have to run from 1
    // without a gap or a repeat.
    EXPECT_EQ(number_in(line, 129, 132), ++pages);
  }
  EXPECT_GE(pages, 8);
}

TEST_F(Zen, TakesAFieldOfMinus999AsAnAbsentRing) {
  synthetic::ExampleSite site = synthetic::make_example_site();
  for (Series& series : site.dated) {
    if (series.title == site.with_absent) series.at(site.absent_year) = -9.99F;  // written -999
  }
  const std::string report = check(site.dated);
  EXPECT_EQ(line_with(report, " absent rings:"),
            formatted("(1X,A8,'    1 absent rings:',T30,I6)", Text<8>(site.with_absent),
                      site.absent_year));
  for (const std::string& text : {screen, report}) {
    EXPECT_EQ(occurrences(text, " >> 1 ring of -999, in 1 series, was taken as absent"), 1);
  }

  // One more in the undated series: the line counts the fields of both files.
  site.undated.values[10] = -9.99F;
  // The sum must appear in the plural and the singular line must be gone: one message for the run,
  // not one for each file.
  const std::string both = check(site.dated, {site.undated});
  for (const std::string& text : {screen, both}) {
    EXPECT_EQ(occurrences(text, " >> 2 rings of -999, in 2 series, were taken as absent"), 1);
    EXPECT_THAT(text, Not(HasSubstr("1 ring of -999")));
  }

  // A field of -888 is the code too; a field of -7 is a width, and is named as one.
  site.undated.values[10] = -8.88F;
  site.undated.values[11] = -0.07F;
  const std::string mixed = check(site.dated, {site.undated});
  for (const std::string& text : {screen, mixed}) {
    EXPECT_EQ(
        occurrences(text, " >> 2 rings of codes below -512, in 2 series, were taken as absent"), 1);
    EXPECT_EQ(occurrences(text,
                          " >> Negative widths enter the figures as widths: 1 ring, in 1 "
                          "series, the first " +
                              named(site.undated)),
              1);
  }
}

TEST_F(Zen, SegmentsStandUnderTheirYearsAlsoBeforeYearZero) {
  const std::string report = check(covering({{-130, -1}, {-100, -1}, {-60, 20}}));
  const Lines table = lines_from(from(report, "PART 5:"), " Seq Series", 7);
  // The two heading lines hold the first and the last year of each segment: 50 years long, 25
  // apart, as in -125 to -76.
  EXPECT_EQ(table[0], " Seq Series   Interval   -125 -100  -75  -50  -25");
  EXPECT_EQ(table[1], "                          -76  -51  -26   -1   24");
  // The segment from -125 has a dash because the series is alone until -101; the three from -100,
  // -75 and -50 have values.
  EXPECT_THAT(table[2], MatchesRegex("   1 SYN001A  -130   -1    - (  \\...){3}(   - ){15}   -"));
  EXPECT_THAT(table[6], MatchesRegex("   3 SYN002A   -60   20 (   - ){2}(  \\...){2}(   - )+   -"));
  EXPECT_THAT(report, HasSubstr("Early part of series cannot be checked from -130 to -101"));
  EXPECT_THAT(report, HasSubstr("Later part of series cannot be checked from    0 to   20"));
  // The rings that another series covers are counted: 100 from -100 to -1 in each of the first two
  // series, and 60 from -60 to -1 in the third.
  EXPECT_THAT(report, HasSubstr("*O* Total dated rings checked    260 *O*"));
}

TEST_F(Zen, NoSegmentFallsOffTheTable) {
  // The grid has twenty columns from 1475, and the last series starts in the twenty-first.
  const std::string report = check(covering({{1500, 1999}, {1500, 1999}, {1980, 1999}}));
  EXPECT_EQ(occurrences(report, "PART 5:"), 2);
  // The value stands in the first column with dashes after it, which is the place of 1975 once the
  // table starts anew.
  EXPECT_THAT(line_with(from(report, "PART 5:"), "SYN002A"), MatchesRegex(".{24}  \\...(   - ?)+"));
}

TEST_F(Zen, ASeriesThatNothingOverlapsIsNotCorrelatedWithItself) {
  // The series without a partner is the last, so that pop_back removes it and leaves the other
  // names unchanged.
  std::vector<Series> series =
      covering({{1700, 1799}, {1700, 1799}, {1900, 1999}, {1900, 1999}, {1820, 1879}});
  const std::string with_loner = check(series);
  series.pop_back();
  // The mean correlation has to be the same with and without the lone series; a correlation with
  // itself would raise it.
  EXPECT_EQ(line_with(with_loner, "*T*"), line_with(check(series), "*T*"));
  EXPECT_THAT(with_loner, HasSubstr("[*] Series cannot be checked from 1820 to 1879"));

  // One series from each century: there are two series but no common year, so the place of the
  // mean stays blank.
  const std::string apart = check({series[0], series[2]});
  EXPECT_THAT(apart, HasSubstr(">> No two series overlap"));
  EXPECT_THAT(apart, HasSubstr("*T* Series intercorrelation          *T*"));
  EXPECT_THAT(check({series[0]}), Not(HasSubstr("PART")));
}

TEST_F(Zen, YearsWhereASeriesStandsAloneAreNotCheckedAgainstItself) {
  // Two groups, 1700-1799 and 1900-1999, and a series that reaches from one into the gap.
  std::vector<Series> series = covering(
      {{1700, 1799}, {1700, 1799}, {1900, 1999}, {1900, 1999}, {1780, 1880}, {1750, 1949}});
  const Series bridging = series.back();
  series.pop_back();
  const std::string reaching = check(series);
  EXPECT_THAT(from(reaching, "SYN003A   1780 to  1880"),
              HasSubstr("[*] Later part of series cannot be checked from 1800 to 1880"));
  // Four series of 100 years are checked in full, and of the fifth just the 20 years from 1780 to
  // 1799.
  EXPECT_THAT(reaching, HasSubstr("*O* Total dated rings checked    420 *O*"));
  EXPECT_EQ(number_in(line_with(from(reaching, "PART 7:"), "SYN003A"), 31, 37), 1);

  // One that bridges the gap is checked throughout, and is told where it stands alone.
  series.back() = bridging;
  // The bridging series takes the place of the one that ended in the gap. All its 200 years now
  // count, also those from 1800 to 1899 where it is alone: 400 + 200 = 600.
  const std::string bridged = check(series);
  EXPECT_THAT(from(bridged, "SYN003B   1750 to  1949"),
              HasSubstr("[*] Middle part of series is not matched by another series from 1800 to "
                        "1899 -- compared there with itself"));
  EXPECT_THAT(bridged, Not(HasSubstr("cannot be checked")));
  EXPECT_THAT(bridged, HasSubstr("*O* Total dated rings checked    600 *O*"));
}

TEST_F(Zen, SeriesThatShareOneYearHaveNoCorrelation) {
  const std::string report = check(covering({{1700, 1799}, {1700, 1799}, {1799, 1850}}));
  EXPECT_THAT(report, Not(HasSubstr("-9.00")));
  // The span 1799 to 1850 has 52 years, of which one is shared, so there are no segments and none
  // to flag.
  EXPECT_THAT(line_with(from(report, "PART 7:"), "SYN002A"),
              StartsWith("   3 SYN002A  1799 1850     52      0      0"));
}

TEST_F(Zen, EverySegmentStandsUnderAHeading) {
  // Lagged 25, the grid of 1971-1992 has one column; a series from 1987 is in the next.
  const std::string report = check(covering({{1971, 1992}, {1971, 1992}, {1987, 1991}}));
  const Lines table = lines_from(from(report, "PART 5:"), " Seq Series", 2);
  EXPECT_EQ(table[0], " Seq Series   Interval   1950 1975");
  EXPECT_EQ(table[1], "                         1999 2024");
}

TEST_F(Zen, DatesUndatedSeriesByASingleSeries) {
  const std::vector<Series> series = covering({{1801, 2000}, {1851, 1950}});
  Series undated = series[1];
  // The series is moved to year 1 so that its true date is lost. The number to add is then the
  // true first year less one: 1851 - 1 = 1850.
  undated.first_year = 1;
  const std::string report = check({series[0]}, {undated});
  EXPECT_THAT(screen, Not(HasSubstr("Fewer than two")));
  EXPECT_EQ(number_in(lines_from(report, "Add No R_av", 2)[1], 5, 10), 1850);

  // Alone, a dated series has nothing to be checked against, and the report says so as the screen.
  std::remove("zzzzen.out");
  const std::string alone = check({series[0]});
  for (const std::string& text : {screen, alone}) {
    EXPECT_EQ(occurrences(text, " >> Fewer than two dated series; none can be checked\n"), 1);
  }
}

TEST_F(Zen, SavesTheMasterInEachFormat) {
  const std::vector<Series> series = covering({{1901, 2020}, {1901, 2020}});
  std::vector<Series> masters;
  for (const DataFormat format :
       {DataFormat::compact, DataFormat::measurement, DataFormat::year_value}) {
    // For two of the formats the enumerator's own character is the answer; the year and value
    // format is asked for by V.
    const char letter = format == DataFormat::year_value ? 'V' : static_cast<char>(format);
    // The x is not one of the letters tried here and must not decide the format: the file still
    // comes out as the letter after it says.
    check(series, {}, {"6", "x", {letter}, ""});
    EXPECT_THAT(read_file("zzzzen.mas"), StartsWith(letter == 'V' ? " 1901" : "Test site"));
    masters.push_back(series_in(read_file("zzzzen.mas"), format).at(0));
    std::remove("zzzzen.mas");
    EXPECT_EQ(masters.back().span(), series[0].span());
    // Each master is compared with the Compact one, which was saved first. The tolerance is half a
    // hundredth and a little more, enough for values rounded to two decimals.
    EXPECT_THAT(masters.back().values,
                testing::Pointwise(testing::FloatNear(0.0051F), masters[0].values));
  }
  EXPECT_EQ(masters[0].title, "C:SYNZEN");
}

TEST_F(Zen, PartsChosenAtTheEndReplaceTheTitlePage) {
  const std::string report =
      check(covering({{1901, 2000}, {1901, 2000}}), {}, {"8", "s", "7", "y", "", "6"});
  // The chosen part opens the report and carries page 2, since the title page is no longer there.
  EXPECT_THAT(lines_of(report).at(0),
              MatchesRegex("1  PART 6:  POTENTIAL PROBLEMS: Test.*Page   2"));
  EXPECT_EQ(occurrences(report, "PART "), 1);
  EXPECT_EQ(occurrences(report, " Ring measurements"), 2);
  EXPECT_THAT(report, HasSubstr("[*] All segments correlate highest as dated"));
}

TEST_F(Zen, MatchesFloatingSeriesWithEachOther) {
  std::vector<Series> series = covering({{1801, 1900}, {1831, 1950}, {1801, 1839}});
  // All series start in year 1, so nothing but the match can align them. SYN001B really begins 30
  // years after SYN001A, which leaves 1831 to 1900 in common: 70 years.
  for (Series& one : series) one.first_year = 1;
  // Copies of the third series fill the list up to 65, one more than are read. That series has 39
  // years, and just the two longer ones are compared.
  series.resize(65, series[2]);
  const std::string report = check({}, series);
  EXPECT_THAT(line_with(report, " SYN001A "), StartsWith(" SYN001A *SYN001B   100   70  70 ."));
  EXPECT_THAT(report, HasSubstr("      2 floating series compared\n >> Only the first 64 series"));
}

TEST_F(Zen, AShortMasterYieldsNoFalsePattern) {
  const std::vector<Series> series = covering({{1951, 2000}, {1951, 2000}, {1741, 2000}});
  const std::string report = check({series[0], series[1]}, {series[2]});
  EXPECT_THAT(report, HasSubstr("      9 segments; no pattern found"));
  // The last segment is set against the end of the series and not on the grid: steps of 25 from
  // 1741 reach 1941, and the last 50 years begin in 1951, 10 years later.
  EXPECT_EQ(occurrences(report, "1951 2000  Lag from prior segment  10 years - insufficient"), 2);
}

TEST_F(Zen, FiltersTheSeriesAndTheMasterAsItsOptionsSay) {
  // Figures of tests/ringwidth/crossdating/zen_figures.py, which takes the steps one by
  // one on the small site: the correlation of each series with the master of the others, the
  // order of its autoregressive model, and the saved master in three years.
  struct Row {
    Lines options;
    std::array<float, 3> correlations;
    std::array<int, 3> orders;
    std::array<float, 3> master;  // in 1901, 1930 and 1960
  };
  // Answering n to option 3 sets the orders to 0 but leaves the saved master as in the first row,
  // while option 4 changes the master and keeps the orders at 1.
  const Row rows[] = {
      {{}, {0.7568F, 0.5933F, 0.7230F}, {1, 1, 1}, {-0.4145F, -2.3112F, 0.4177F}},
      {{"3", "n"}, {0.7855F, 0.6698F, 0.7523F}, {0, 0, 0}, {-0.4145F, -2.3112F, 0.4177F}},
      {{"4", "n"}, {0.7697F, 0.6697F, 0.6930F}, {1, 1, 1}, {-0.5652F, -1.7946F, 0.3167F}},
      {{"1", "-1"}, {0.8121F, 0.7609F, 0.7670F}, {0, 0, 0}, {0.1347F, -1.3891F, -0.4543F}},
  };
  // The sequence number is part of the key, because a single letter would also be found in other
  // lines.
  const char* const kSeries[] = {"   1 A ", "   2 B ", "   3 C "};
  const char* const kYears[] = {" 1901 ", " 1930 ", " 1960 "};
  write_file("site", compact_text(small_site()));
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.options));
    // Option 6 with V saves the master as years and values, so that single years can be looked up
    // below. The options of the row follow, and the empty answer added after them closes the menu.
    Lines answers = {"zen", "", "site", "", "Small site", "6", "V"};
    answers.insert(answers.end(), row.options.begin(), row.options.end());
    answers.emplace_back();
    run(answers);
    const std::string statistics = from(read_file("zzzzen.out"), "PART 7:");
    const std::string master = read_file("zzzzen.mas");
    for (int k = 0; k < 3; ++k) {
      const std::string line = line_with(statistics, kSeries[k]);
      EXPECT_NEAR(number_in(line, 45, 52), row.correlations[k], 0.0015) << kSeries[k];
      EXPECT_EQ(number_in(line, 109, 112), row.orders[k]) << kSeries[k];
      EXPECT_NEAR(number_in(line_with(master, kYears[k]), 6, 14), row.master[k], 0.0015);
    }
    std::remove("zzzzen.out");
    std::remove("zzzzen.mas");
  }
}

}  // namespace
}  // namespace kez::test
