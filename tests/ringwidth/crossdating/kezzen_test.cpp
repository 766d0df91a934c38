#include "generator/synthetic_site.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

class Zen : public Dialogue {
 protected:
  /// Runs ZEN with these answers to its option menu and after it, and returns the report.
  std::string check(const std::vector<Series>& dated, const std::vector<Series>& undated = {},
                    const Lines& options = {""}) {
    Lines answers = {"zen", ""};
    for (const auto& [name, series] : {std::pair{"dated", dated}, {"undated", undated}}) {
      answers.emplace_back(series.empty() ? "" : name);
      if (!series.empty()) answers.emplace_back();
      write_file(name, synthetic::measurement_text(series));
    }
    answers.emplace_back("Test site");
    answers.insert(answers.end(), options.begin(), options.end());
    screen = run(answers);
    std::string report = read_file("zzzzen.out");
    std::remove("zzzzen.out");
    return report;
  }

  /// Series that cover just these years and share a signal.
  static std::vector<Series> covering(const std::vector<YearSpan>& spans) {
    YearSpan all;
    for (const YearSpan span : spans) all = joined(all, span);
    std::vector<Series> series =
        synthetic::make_site({length(spans), all, all.years(), all.years()}).series;
    for (int i = 0; i < length(spans); ++i) series[i] = series[i].part(spans[i]);
    return series;
  }

  static std::string from(const std::string& report, const std::string& heading) {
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
  EXPECT_EQ(number_in(statistics, 38, 44), segments);
  EXPECT_EQ(number_in(line_with(screen, "possible problems"), 33, 37), segments);
  EXPECT_EQ(occurrences(from(report, "PART 6:"), "\n+               -1   "), segments);
  EXPECT_EQ(occurrences(report, "___B"), segments);

  EXPECT_EQ(line_with(report, " absent rings:"),
            formatted("(1X,A8,'    1 absent rings:',T30,I6)", Text<8>(site.with_absent),
                      site.absent_year));
  EXPECT_EQ(number_in(lines_from(report, " Absent rings:  Year", 2)[1], 1, 29), site.absent_year);

  const std::string best = lines_from(report, "Add No R_av", 2)[1];
  EXPECT_EQ(number_in(best, 5, 10), site.undated_first_year - 1);
  EXPECT_GT(number_in(best, 14, 18), 0.6);

  int pages = 0;
  for (const std::string& line : lines_of(report)) {
    if (columns(line, 125, 128) != "Page") continue;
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
}

TEST_F(Zen, SegmentsStandUnderTheirYearsAlsoBeforeYearZero) {
  const std::string report = check(covering({{-130, -1}, {-100, -1}, {-60, 20}}));
  const Lines table = lines_from(from(report, "PART 5:"), " Seq Series", 7);
  EXPECT_EQ(table[0], " Seq Series   Interval   -125 -100  -75  -50  -25");
  EXPECT_EQ(table[1], "                          -76  -51  -26   -1   24");
  EXPECT_THAT(table[2], MatchesRegex("   1 SYN001A  -130   -1    - (  \\...){3}(   - ){15}   -"));
  EXPECT_THAT(table[6], MatchesRegex("   3 SYN002A   -60   20 (   - ){2}(  \\...){2}(   - )+   -"));
  EXPECT_THAT(report, HasSubstr("Early part of series cannot be checked from -130 to -101"));
  EXPECT_THAT(report, HasSubstr("Later part of series cannot be checked from    0 to   20"));
  EXPECT_THAT(report, HasSubstr("*O* Total dated rings checked    260 *O*"));
}

TEST_F(Zen, NoSegmentFallsOffTheTable) {
  // The grid has twenty columns from 1475, and the last series starts in the twenty-first.
  const std::string report = check(covering({{1500, 1999}, {1500, 1999}, {1980, 1999}}));
  EXPECT_EQ(occurrences(report, "PART 5:"), 2);
  EXPECT_THAT(line_with(from(report, "PART 5:"), "SYN002A"), MatchesRegex(".{24}  \\...(   - ?)+"));
}

TEST_F(Zen, ASeriesThatNothingOverlapsIsNotCorrelatedWithItself) {
  std::vector<Series> series =
      covering({{1700, 1799}, {1700, 1799}, {1900, 1999}, {1900, 1999}, {1820, 1879}});
  const std::string with_loner = check(series);
  series.pop_back();
  EXPECT_EQ(line_with(with_loner, "*T*"), line_with(check(series), "*T*"));
  EXPECT_THAT(with_loner, HasSubstr("[*] Series cannot be checked from 1820 to 1879"));

  const std::string apart = check({series[0], series[2]});
  EXPECT_THAT(apart, HasSubstr(">> No two series overlap"));
  EXPECT_THAT(apart, HasSubstr("*T* Series intercorrelation          *T*"));
  EXPECT_THAT(check({series[0]}), Not(HasSubstr("PART")));
}

TEST_F(Zen, SavesTheMasterInEachFormat) {
  const std::vector<Series> series = covering({{1901, 2020}, {1901, 2020}});
  std::vector<Series> masters;
  for (const DataFormat format :
       {DataFormat::compact, DataFormat::measurement, DataFormat::year_value}) {
    const char letter = format == DataFormat::year_value ? 'V' : static_cast<char>(format);
    check(series, {}, {"6", "x", {letter}, ""});
    EXPECT_THAT(read_file("zzzzen.mas"), StartsWith(letter == 'V' ? " 1901" : "Test site"));
    masters.push_back(series_in(read_file("zzzzen.mas"), format).at(0));
    std::remove("zzzzen.mas");
    EXPECT_EQ(masters.back().span(), series[0].span());
    EXPECT_THAT(masters.back().values,
                testing::Pointwise(testing::FloatNear(0.0051F), masters[0].values));
  }
  EXPECT_EQ(masters[0].title, "C:SYNZEN");
}

TEST_F(Zen, PartsChosenAtTheEndReplaceTheTitlePage) {
  const std::string report =
      check(covering({{1901, 2000}, {1901, 2000}}), {}, {"8", "s", "7", "y", "", "6"});
  EXPECT_THAT(lines_of(report).at(0),
              MatchesRegex("1  PART 6:  POTENTIAL PROBLEMS: Test.*Page   2"));
  EXPECT_EQ(occurrences(report, "PART "), 1);
  EXPECT_EQ(occurrences(report, " Ring measurements"), 2);
  EXPECT_THAT(report, HasSubstr("[*] All segments correlate highest as dated"));
}

TEST_F(Zen, MatchesFloatingSeriesWithEachOther) {
  std::vector<Series> series = covering({{1801, 1900}, {1831, 1950}, {1801, 1839}});
  for (Series& one : series) one.first_year = 1;
  series.resize(65, series[2]);
  const std::string report = check({}, series);
  EXPECT_THAT(line_with(report, " SYN001A "), StartsWith(" SYN001A *SYN001B   100   70  70 ."));
  EXPECT_THAT(report, HasSubstr("      2 floating series compared\n >> Only the first 64 series"));
}

TEST_F(Zen, AShortMasterYieldsNoFalsePattern) {
  const std::vector<Series> series = covering({{1951, 2000}, {1951, 2000}, {1741, 2000}});
  const std::string report = check({series[0], series[1]}, {series[2]});
  EXPECT_THAT(report, HasSubstr("      9 segments; no pattern found"));
  EXPECT_EQ(occurrences(report, "1951 2000  Lag from prior segment  10 years - insufficient"), 2);
}

}  // namespace
}  // namespace kez::test
