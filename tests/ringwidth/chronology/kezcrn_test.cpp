/*
 * Runs the chronology program from its first question to its files, and reads the files back as
 * series to compare them with planted signals, sums worked by hand or figures computed elsewhere.
 * Answers are consumed in order, so one answer more or less shifts the meaning of those after it.
 * Tests that run the program more than once under the same file names remove its output between
 * runs, so that what they read can only come from the latest run. The standard chronology comes
 * first in the file and the residual one, where there is one, second.
 */
#include <map>

#include "files/measurement.hpp"
#include "generator/synthetic_site.hpp"
#include "numeric/correlation.hpp"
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
using testing::StartsWith;

// Fixture for runs that differ in their series and menu options while the file names, the format
// and the title stay fixed. The output is therefore always found under abccrn.
class Crn : public Dialogue {
 protected:
  /// Runs CRN on these series with these answers to its option menu.
  static std::string build(const std::vector<Series>& series, const Lines& options = {}) {
    write_file("site.rwl", synthetic::measurement_text(series));
    // The M answers the question about the format, which a Measurement file raises and a Compact
    // file does not.
    Lines answers = {"crn", "abc", "site.rwl", "M", "Test site"};
    answers.insert(answers.end(), options.begin(), options.end());
    // An empty answer leaves the option menu and starts the computation, so the options passed in
    // must not end with one of their own.
    answers.emplace_back();
    return run(answers);
  }

  // The number of values follows from the span, both ends included: {1901, 1901} gives one ring.
  static Series constant(const std::string& name, YearSpan years, float value) {
    return {name, years.first, std::vector(years.years(), value)};
  }
};

TEST_F(Crn, RecoversAPlantedSignal) {
  const synthetic::Site site = synthetic::make_site({.series = 30});
  EXPECT_THAT(build(site.series), HasSubstr(" File to print is abcCRN.OUT"));
  EXPECT_THAT(files(), ElementsAre("abccrn.dat", "abccrn.out", "site.rwl"));

  const std::string file = read_file("abccrn.dat");
  EXPECT_THAT(line_with(file, "Standard"),
              testing::MatchesRegex("site.rwl Standard R Chronology Test site {25}\\[.{12}]"));
  const std::vector<Series> versions = series_in(file);
  ASSERT_EQ(versions.size(), 2U);
  // An identifier is made of the first three letters of the first series, ST or RE for standard or
  // residual, and R or A for robust or arithmetic means.
  EXPECT_EQ(versions[0].title + versions[1].title, "SYNSTRSYNRER");

  ScriptedConsole console;
  const YearSpan years = {1850, 2020};
  const auto standard = versions[0].within(years);
  const auto residual = versions[1].within(years);
  EXPECT_GT(correl(console, standard, site.signal.within(years)), 0.95);
  // Both series are taken over 171 years, the second one year earlier, which makes this the
  // correlation at lag one. The standard version keeps some of the persistence from year to year,
  // while the residual version should have nearly none.
  EXPECT_GT(correl(console, standard, versions[0].within({1849, 2019})), 0.15);
  EXPECT_NEAR(correl(console, residual, versions[1].within({1849, 2019})), 0, 0.12);

  const std::string report = read_file("abccrn.out");
  EXPECT_EQ(occurrences(report, "L-Box  Detrending"), 3);
  EXPECT_EQ(number_in(line_with(report, " STANDARD CRON"), 33, 39), 1.0F);
  EXPECT_EQ(line_with(report, "     Detrended").substr(109), "Neg_exp/S50%128");
  EXPECT_EQ(line_with(report, "      Residual").substr(111, 3), "AR ");
}

TEST_F(Crn, AveragesMeasurementsAcrossAGapWithEitherMean) {
  // The four series leave 1902 uncovered, and the 9 in 1901 is there to tell the two means apart:
  // the arithmetic mean of 1, 2 and 9 is 4, their median 2.
  const std::vector<Series> series = {
      constant("A", {1900, 1901}, 1), constant("B", {1900, 1901}, 2),
      constant("C", {1901, 1901}, 9), constant("D", {1903, 1903}, 3)};
  build(series, {"1", "-1", "3", "a", "7", "i", "1"});
  const std::vector<Series> arithmetic = series_in(read_file("abccrn.dat"), DataFormat::index);
  ASSERT_EQ(arithmetic.size(), 1U);
  EXPECT_EQ(arithmetic[0].title, "A  STA");
  // A year without rings is written as 0 with a count of 0, so the count and not the value tells a
  // gap from a measurement.
  EXPECT_THAT(arithmetic[0].values, ElementsAre(1.5F, 4, 0, 3));
  EXPECT_THAT(arithmetic[0].counts, ElementsAre(2, 3, 0, 1));
  const std::string report = read_file("abccrn.out");
  EXPECT_THAT(report, Not(HasSubstr("RESIDUAL")));
  // The listing gives series C its first year, its last year and its length, which is 1 because
  // both years are counted.
  EXPECT_EQ(line_with(report, "   3  C"), "   3  C         1901  1901     1");

  std::remove("abccrn.out");
  std::remove("abccrn.dat");
  build(series, {"d", "-1"});  // the robust mean of fewer than six values is their median
  EXPECT_THAT(series_in(read_file("abccrn.dat"))[0].values,
              Pointwise(FloatNear(1e-5F), {1.5F, 2.0F, 0.0F, 3.0F}));

  // A year that no series covers stays 0 when the chronology's variance is stabilised. The others
  // are those of varsta([1.5, 4, 0, 3], -50) in tests/support/reference_arithmetic.py: a spline
  // of 2 years through the sizes of the standardised values, 0.66, 3.65 and 3.58.
  std::remove("abccrn.out");
  std::remove("abccrn.dat");
  build(series, {"1", "-1", "3", "a", "2", "c", "-50", "7", "i", "1"});
  const Series stabilised = series_in(read_file("abccrn.dat"), DataFormat::index).at(0);
  EXPECT_THAT(stabilised.counts, ElementsAre(2, 3, 0, 1));
  EXPECT_THAT(stabilised.values, Pointwise(FloatNear(1e-3F), {0.662F, 3.647F, 0.0F, 3.579F}));
}

TEST_F(Crn, RescalesToMeanOneOverTheYearsThatSeriesCover) {
  // Divided by its mean of 2 (code 4), A gives 0.45 and 0.55 in turn for ten years, then 1.45 and
  // 1.55; B, beside A's second half, 0.95 and 1.05; C, after ten years that no series covers, 0.9
  // and 1.1. So the 40 covered years of the standard chronology sum to 5 + 12.5 + 20 = 37.5, with
  // the mean 0.9375 (over all 50 years it would be 0.75): 1900 becomes 0.45 / 0.9375 = 0.48, 1911
  // (1.55 + 1.05) / 2 / 0.9375 = 1.3867 and 1930 0.96. A robust mean of two values is their mean.
  const auto alternating = [](const std::string& name, YearSpan years, float low, float high) {
    // Every value starts low and every second one, from the second year on, is raised. With an
    // even number of years the mean is therefore halfway between low and high.
    Series series = constant(name, years, low);
    for (int year = years.first + 1; year <= years.last; year += 2) series.at(year) = high;
    return series;
  };
  Series a = alternating("A", {1900, 1919}, 0.9F, 1.1F);
  // Raising the second half by 2 gives A ten years around 1 and ten around 3, hence the mean of 2
  // by which it is divided.
  for (int year = 1910; year <= 1919; ++year) a.at(year) += 2;
  const std::vector<Series> site = {a, alternating("B", {1910, 1919}, 1.9F, 2.1F),
                                    alternating("C", {1930, 1949}, 0.9F, 1.1F)};
  const std::map<int, float> hand = {{1900, 0.48F}, {1911, 1.3867F}, {1925, 0}, {1930, 0.96F}};
  // The same site is built with arithmetic means, with the default robust means and with a
  // stabilised variance; the mean over covered years has to be 1 in all three.
  const Lines means_asked[] = {{"3", "a"}, {}, {"2", "c", "-50"}};
  for (const Lines& asked : means_asked) {
    SCOPED_TRACE(testing::PrintToString(asked));
    Lines options = {"1", "4", "", "7", "i", "1"};
    options.insert(options.end(), asked.begin(), asked.end());
    build(site, options);
    const std::vector<Series> versions = series_in(read_file("abccrn.dat"), DataFormat::index);
    ASSERT_EQ(versions.size(), 2U);
    for (const Series& version : versions) {
      float covered_sum = 0;
      int covered = 0;
      for (int i = 0; i < version.years(); ++i) {
        if (version.counts[i] == 0) {
          EXPECT_EQ(version.values[i], 0);
        }
        // Uncovered years may be added without harm, since they were just found to be 0; what
        // matters is that they are left out of the divisor.
        covered_sum += version.values[i];
        covered += version.counts[i] > 0 ? 1 : 0;
      }
      EXPECT_NEAR(covered_sum / covered, 1, 5e-4);  // the Index file keeps three decimals
    }
    // Only the stabilising run has three answers, so the size picks out the two runs for which the
    // hand figures hold.
    if (asked.size() < 3) {  // the stabilised values would need the spline worked by hand
      for (const auto& [year, value] : hand) EXPECT_NEAR(versions[0].at(year), value, 5e-4) << year;
    }
    std::remove("abccrn.out");
    std::remove("abccrn.dat");
  }
}

TEST_F(Crn, EveryOptionReachesTheReportAndTheFiles) {
  const std::vector<Series> series = synthetic::make_site({.series = 2}).series;
  // The empty comments keep the formatter from joining the rows. The answers form one sequence
  // across all four rows, and the empty strings among them are answers too, so none can be
  // dropped.
  const std::string screen = build(series, {"1", "100", "1.0",  "",    "",  "50", "",  "", "n",   //
                                            "3", "-50", "0.25", "",                               //
                                            "2", "b",   "0",    "-30", "4", "",   "5", "", "20",  //
                                            "6", "y",   "7",    "c",   "2", "?"});
  EXPECT_THAT(screen, HasSubstr("Detrending will be by two splines  100 and   50"));
  EXPECT_THAT(screen, HasSubstr("at wavelength of   50% of series length, currently 0.500"));
  EXPECT_THAT(files(), ElementsAre("abccrn.crv", "abccrn.ind", "abccrn.out", "abccrn.res",
                                   "abccrn.std", "site.rwl"));

  const std::vector<Series> curves = series_in(read_file("abccrn.crv"));
  const std::vector<Series> indices = series_in(read_file("abccrn.ind"));
  // Two series detrended in two steps give four curves, in the order first and second curve of
  // SYN001A, then those of the next series.
  ASSERT_EQ(curves.size(), 4U);
  EXPECT_EQ(curves[0].title, "SYN001A  Curve  LinReg-");
  EXPECT_THAT(indices[1].title, StartsWith("SYN001A  Index  LinReg-/S25%"));
  // Each step divides by its curve, so the measurement is the first curve times the second times
  // the index left after both. The second index series, whose title names both curves, is the one
  // that fits; the tolerance allows for the rounding in the files.
  EXPECT_NEAR(curves[0].at(2000) * curves[1].at(2000) * indices[1].at(2000), series[0].at(2000),
              0.006);

  const std::string report = read_file("abccrn.out");
  // A plus sign in the first column is the Fortran print control for printing over the line
  // before, which is why 58 blanks come ahead of the text.
  EXPECT_THAT(report, HasSubstr("+" + std::string(58, ' ') + "30 percent of series length."));
  EXPECT_THAT(report, HasSubstr("Two chronology files: abcCRN.STD and abcCRN.RES"));
  EXPECT_EQ(occurrences(report, "      Var stab"), 2);
  EXPECT_EQ(occurrences(report, "20-year means of MEASUREMENTS"), 4);
  EXPECT_THAT(report, HasSubstr("  Year  Value  No Ab"));
}

TEST_F(Crn, TakesEveryFieldBelowMinus512AsAnAbsentRingInEitherPrecision) {
  // Without detrending the chronology is the yearly mean, an absent ring entering as -0.006:
  // 1905 has (-0.006 + 2) / 2 = 0.997, every other year (1 + 2) / 2 = 1.5. A field of -512 is a
  // width of -5.12 mm, so 1905 is (-5.12 + 2) / 2 = -1.56.
  Series coded = constant("A", {1900, 1909}, 1);
  // This value goes as it is into the Compact text only; the Measurement rows replace it with a
  // width in millimetres.
  coded.at(1905) = -999;
  const Series other = constant("B", {1900, 1909}, 2);
  struct Row {
    std::string text;
    std::string format;
    float in_1905;
    std::string said;  ///< nothing from a Compact file, whose code needs no word
  };
  const auto in_measurements = [&](float field, Precision precision, float in_1905,
                                   const std::string& said) {
    // The field is given in millimetres and becomes an integer on writing: -9.99 in hundredths and
    // -0.999 in thousandths are both written as -999. Working on a copy keeps the coded series as
    // it is for the other rows.
    Series series = coded;
    series.at(1905) = field;
    TextFile file;
    for (const Series& each : {series, other}) trrw(each, precision, file);
    return Row{text_of(lines_of(file)), "M", in_1905, said};
  };
  const std::string absent_999 = " >> 1 ring of -999, in 1 series, was taken as absent";
  // The rows close in on the limit from both sides: -513 is still a code for an absent ring, while
  // -512 counts as a width and gets the other message.
  const Row rows[] = {
      {compact_text({coded, other}), "", 0.997F, ""},  // Compact needs no answer
      in_measurements(-9.99F, Precision::hundredths, 0.997F, absent_999),
      in_measurements(-0.999F, Precision::thousandths, 0.997F, absent_999),
      in_measurements(-8.88F, Precision::hundredths, 0.997F,
                      " >> 1 ring of -888, in 1 series, was taken as absent"),
      in_measurements(-0.513F, Precision::thousandths, 0.997F,
                      " >> 1 ring of -513, in 1 series, was taken as absent"),
      in_measurements(-5.12F, Precision::hundredths, -1.56F,
                      " >> Negative widths enter the figures as widths: 1 ring, in 1 series, the "
                      "first Series A"),
  };
  for (const auto& [text, format, in_1905, said] : rows) {
    write_file("site.rwl", text);
    Lines answers = {"crn", "abc", "site.rwl", format, "Test site", "1", "-1", "3", "a", ""};
    // The fourth answer is the format. A Compact file is not asked for it, and leaving the answer
    // in would push the title and all the options one question further.
    if (format.empty()) answers.erase(answers.begin() + 3);
    const std::string screen = run(answers);
    std::vector<float> expected(10, 1.5F);
    // The series begin in 1900, so index 5 is 1905.
    expected[5] = in_1905;
    EXPECT_THAT(series_in(read_file("abccrn.dat"))[0].values,
                Pointwise(FloatNear(1e-6F), expected));
    const std::string report = read_file("abccrn.out");
    for (const std::string& shown : {screen, report}) {
      // Both kinds of message are counted together, so that a row fails if the wrong kind appears
      // beside the right one.
      const int doubts = occurrences(shown, "taken as absent") + occurrences(shown, "as widths");
      EXPECT_EQ(doubts, said.empty() ? 0 : 1);
      if (!said.empty()) {
        EXPECT_EQ(occurrences(shown, said), 1);
      }
    }
    std::remove("abccrn.out");
    std::remove("abccrn.dat");
  }
}

TEST_F(Crn, SaysWhereItsLimitsAreReached) {
  // One series more than the 8000 that are read. That is also far above the limit of the robust
  // mean, so the identifier ends in A for arithmetic.
  const std::string screen = build(std::vector(8001, constant("MANY", {1900, 1903}, 1)));
  const std::string report = read_file("abccrn.out");
  for (const std::string& text : {screen, report}) {
    EXPECT_THAT(text, HasSubstr(">> Only the first 8000 series"));
    EXPECT_EQ(occurrences(text, "Robust Mean maximum is 1024"), 1);
  }
  EXPECT_EQ(series_in(read_file("abccrn.dat"))[1].title, "MANREA");
}

TEST_F(Crn, SaysInTheHeadOfItsReportWhichMeansItComputes) {
  struct Row {
    int series;
    const char* means;
    const char* identifier;
  };
  // 1024 series are the most that the robust mean takes and 1025 the first number beyond it. The
  // note must be missing in the first case and appear once in the second, on the screen as in the
  // report, though the two word it differently.
  for (const Row& row :
       {Row{1024, "biweight robust", "MANSTR"}, Row{1025, "arithmetic", "MANSTA"}}) {
    const std::string screen = build(std::vector(row.series, constant("MANY", {1900, 1903}, 1)));
    const std::string report = read_file("abccrn.out");
    EXPECT_THAT(report, HasSubstr(std::string("Chronology indices are computed as ") + row.means));
    EXPECT_EQ(series_in(read_file("abccrn.dat"))[0].title, row.identifier);
    const int noted = row.series > 1024 ? 1 : 0;
    EXPECT_EQ(occurrences(screen, "    1025 series; Robust Mean maximum is 1024"), noted);
    EXPECT_EQ(occurrences(report, " >> Note:  1025 series in file; Robust Mean maximum is 1024"),
              noted);
    std::remove("abccrn.out");
    std::remove("abccrn.dat");
  }
}

TEST_F(Crn, StopsOnAFileWithoutSeries) {
  // Neither a file nor a title is named. The run must end with status 1 before it creates any
  // output, which the empty directory confirms.
  const Transcript transcript = attempt({"crn", "", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_EQ(transcript.errors, ">> The file has no series\n");
  EXPECT_THAT(files(), testing::IsEmpty());
}

TEST_F(Crn, StabilisesAndRescalesAsItsOptionsSay) {
  // Figures of tests/ringwidth/chronology/crn_figures.py, which takes the steps one by one
  // on the small site, detrended by straight lines into arithmetic means: both chronologies in
  // 1902, 1930 and 1960.
  struct Row {
    Lines options;
    std::array<float, 3> standard;
    std::array<float, 3> residual;
  };
  const Row rows[] = {
      {{}, {0.6074F, 0.4838F, 1.2435F}, {0.6673F, 0.5709F, 0.9398F}},
      {{"2", "e", "20"}, {0.4841F, 0.3682F, 1.1786F}, {0.5321F, 0.4631F, 0.9618F}},
      {{"2", "c", "20"}, {0.5640F, 0.3849F, 1.1540F}, {0.7202F, 0.4350F, 0.9652F}},
  };
  write_file("site", compact_text(small_site()));
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.options));
    // The small site is Compact, so the title follows the file name directly. The options of the
    // row come after the straight lines and the arithmetic means that all rows share, and the
    // first row adds none.
    Lines answers = {"crn", "abc", "site", "Small site", "1", "3", "", "3", "a"};
    answers.insert(answers.end(), row.options.begin(), row.options.end());
    answers.emplace_back();
    run(answers);
    const std::vector<Series> versions = series_in(read_file("abccrn.dat"));
    ASSERT_EQ(versions.size(), 2U);
    for (int k = 0; k < 3; ++k) {
      const int year = std::array{1902, 1930, 1960}[k];
      EXPECT_NEAR(versions[0].at(year), row.standard[k], 1.5e-4) << year;
      EXPECT_NEAR(versions[1].at(year), row.residual[k], 1.5e-4) << year;
    }
    std::remove("abccrn.out");
    std::remove("abccrn.dat");
  }
}

}  // namespace
}  // namespace kez::test
