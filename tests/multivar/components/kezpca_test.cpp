/*
 * Runs the principal components program from its scripted dialogue to its files and checks the
 * report, the identifiers, the eigenvectors and the amplitudes. One small case has an answer that
 * can be worked out by hand, a large one reaches the limit of the workspace, and the last has
 * nothing to analyze. The program's files lie in the test's folder under fixed names, so each
 * check reads what the run before it left there.
 */
#include "numeric/noise.hpp"
#include "numeric/sums.hpp"
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;
using testing::StartsWith;
using Pca = Dialogue;

// The values pass through a text file and single precision, so they are compared within 0.0002,
// value by value and with equal length.
auto IsNear(const std::vector<float>& values) {
  return Pointwise(FloatNear(2e-4F), values);
}

TEST_F(Pca, FindsTheComponentsOfTheSeriesThatCoverTheIntervalAndVary) {
  // Two series agree, and the third has r = 0 with them: the eigenvalues are 2, 1 and 0.
  write_file("data", compact_text({{"SITE01A", 1901, {1, 2, 3, 4}},
                                   {"SITE02A", 1902, {1, 5, 2}},
                                   {"SITE03A", 1900, {9, 0.1F, 0.1F, 0.1F, 0.1F}},
                                   {"SITE04B", 1901, {5, 1, 1, 5, 7}},
                                   {"SITE05C", 1901, {12, 14, 16, 18}}}));
  // The interval is asked for three times: 1904 to 1901 runs backwards, and 1900 is tried before
  // 1901 is accepted with the end offered, 1904. The mask marks columns 5 to 7 of each title as
  // the symbol, so SITE04B becomes 04B.
  const std::string screen =
      run({"pca", "", "data", "1904", "1901", "1900", "", "1901", "", "    xxx", ""});
  EXPECT_EQ(occurrences(screen, "Time interval to analyze"), 3);
  EXPECT_THAT(screen, HasSubstr(">> Series SITE03A is constant"));
  EXPECT_THAT(screen, HasSubstr(" PCA matrix     4 by     3"));
  EXPECT_EQ(read_file("zzzpca.id"), "01A=\n04B=\n05C=\n");

  const std::string report = read_file("zzzpca.out");
  EXPECT_THAT(report, HasSubstr(" Symbol mask [    567 ]     Data ident SITE\n"));
  // The first line covers the whole series, 19 / 5 = 3.8, and the second the four chosen years, 12
  // / 4 = 3.
  EXPECT_THAT(lines_from(report, "SITE04B", 2),
              ElementsAre(StartsWith("   2  SITE04B   1901  1905     5  3.800"),
                          StartsWith(" Selected span  1901  1904     4  3.000")));
  // SITE03A covers the interval, though it is left out.
  EXPECT_THAT(report, HasSubstr("     5 series in file;     4 cover selected time span"));
  // The broken stick has 11/6, 5/6 and 1/3, and 2 is 83 columns.
  const auto stars = [](int count) { return std::string(count, '*'); };
  // Bars start at column 0, so the eigenvalue 2 ends at column 83 and fills 84 characters. Its
  // broken-stick mark stands at 11/6 * 41.5 = 76.08, column 76. The last mark is at 1/3 * 41.5 =
  // 13.8, column 14, behind the plus and 13 blanks.
  EXPECT_THAT(
      lines_from(report, "2.0000 B", 3),
      ElementsAre("   1      2.0000 B       66.667      66.667     " + stars(76) + "|" + stars(7),
                  StartsWith("   2      1.0000 B       33.333     100.000     " + stars(35) + "|" +
                             stars(6)),
                  "   3      0.0000  S       0.000     100.000     +             |"));
  // The factor is sqrt(2 / N), here sqrt(2 / 4).
  EXPECT_THAT(report, HasSubstr("N =    4, sample error = Eval * 0.707107"));
  // The two series that agree share the first vector equally, each with 1 / sqrt(2), and the
  // uncorrelated one has no part in it.
  EXPECT_EQ(lines_from(report, " Eigenvector   1", 2)[1],
            "  01A=  0.707  04B=  0.000  05C=  0.707");
  EXPECT_THAT(lines_from(report, "Ranked weights for Eigenvector   2", 2)[1],
              StartsWith("  04B=  1.000"));
  // The mean weight of the first vector is (0.707 + 0 + 0.707) / 3 = 0.471.
  EXPECT_THAT(lines_from(report, "EIGENVECTOR STATISTICS", 4)[3],
              StartsWith("      1      3     1     3     3  0.471  0.707"));

  const std::vector<Series> vectors = series_in(read_file("zzzpca.ev"));
  // The eigenvalues come first as a series of their own, so vector k is at index k and the file
  // has one series more than there are components.
  ASSERT_EQ(vectors.size(), 4U);
  EXPECT_EQ(vectors[0].title, "SITEEValues");
  EXPECT_THAT(vectors[0].values, IsNear({2, 1, 0}));
  EXPECT_EQ(vectors[2].title, "SITEEVector 2");
  EXPECT_THAT(vectors[2].values, IsNear({0, 1, 0}));
  const std::vector<Series> amplitudes = series_in(read_file("zzzpca.pc"));
  ASSERT_EQ(amplitudes.size(), 3U);
  EXPECT_EQ(amplitudes[0].title, "SITEPCAmp 1");
  EXPECT_EQ(amplitudes[0].first_year, 1901);
  // The series are standardized with N as the divisor: 1 to 4 have mean 2.5 and deviation 1.118,
  // so the first year is -1.3416, and two series weighted 0.7071 give -1.8974. A divisor of N - 1
  // would give -1.6432.
  EXPECT_THAT(amplitudes[0].values, IsNear({-1.8974F, -0.6325F, 0.6325F, 1.8974F}));
  EXPECT_THAT(amplitudes[1].values, IsNear({1, -1, -1, 1}));
}

TEST_F(Pca, TakesAsManySeriesAsFitEvenWhenTheyOutnumberTheYears) {
  std::vector<Series> all;
  int seed = 1;
  while (all.size() < 530) all.push_back({"RANDOM", 1901, azara(100, seed)});
  // The seed is carried on from one series to the next, so all 530 differ and yet each run gets
  // the same ones.
  write_file("data", compact_text(all));
  const std::string screen = run({"pca", "", "data", "", "", "", "xxxxxx", "out"});
  // 100 years leave room for P series when 5 * 100 + P * P + 100 * P <= 327680: P = 524 gives
  // 327476, and 525 gives 328625.
  EXPECT_EQ(occurrences(screen, "Data capacity exceeded"), 1);
  EXPECT_THAT(screen, HasSubstr("analysis reduced to   524 series"));
  EXPECT_THAT(screen, HasSubstr(" PCA matrix   100 by   524"));
  EXPECT_THAT(read_file("zzzpca.id"), StartsWith("RAND\n"));

  const std::vector<Series> vectors = series_in(read_file("zzzpca.ev"));
  ASSERT_EQ(vectors.size(), 525U);
  // The number has two columns in the title, so 100 shows as asterisks.
  EXPECT_EQ(vectors[100].title, "OUT EVector**");
  EXPECT_GT(vectors[0].at(99), 1);  // 100 years about their mean have 99 dimensions
  EXPECT_NEAR(vectors[0].at(100), 0, 1e-3F);
  // An eigenvector's sign is arbitrary, and the program turns each so that its mean weight is not
  // negative. The small margin allows for rounding.
  for (int k = 1; k < 100; ++k) EXPECT_GT(mean_of(vectors[k].values), -1e-5F) << k;

  // Eigenvalues from 101 on are 0 but for rounding, and none is distinct from the one before.
  const std::string report = read_file("zzzpca.out");
  EXPECT_THAT(report, HasSubstr("   530 series in file;   530 cover selected time span"));
  const Lines table = lines_from(report, "  P C   Eigenvalue", 2 + 524);
  int distinct_noise = 0;
  for (int k = 101; k <= 524; ++k) {
    // Two lines stand above the first component, so component k is at index k + 1. Checking the
    // number first makes sure that the flag in column 19 is read from the intended row.
    const std::string& row = table.at(1 + k);
    ASSERT_EQ(number_in(row, 1, 4), k);
    if (columns(row, 19, 19) == "S") ++distinct_noise;
  }
  EXPECT_EQ(distinct_noise, 0);
}

TEST_F(Pca, FailsWhenNoSeriesVaries) {
  // Both series are constant, so none is left to form a matrix from.
  write_file("data", compact_text({{"A", 1, {1, 1, 1}}, {"B", 1, {2, 2, 2}}}));
  const Transcript transcript = attempt({"pca", "", "data", "", "", "", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_THAT(transcript.errors, HasSubstr("No series varies"));
  // The report says how far the run came; the files of components keep no part of it.
  EXPECT_THAT(files(), testing::IsSupersetOf({"data", "zzzpca.out"}));
  EXPECT_THAT(
      files(),
      testing::Not(testing::Contains(testing::AnyOf("zzzpca.id", "zzzpca.pc", "zzzpca.ev"))));
}

}  // namespace
}  // namespace kez::test
