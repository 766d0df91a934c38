/*
 * Runs the segment statistics dialogue on series whose figures are known in closed form and checks
 * the report, zzztsa.out, and the table, zzztsa.tbl. The fixture writes the data before each test,
 * so a test only has to supply the answers.
 */
#include <numeric>

#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Tsa : public Dialogue {
 protected:
  // N consecutive integers have the standard deviation sqrt(N (N + 1) / 12).
  Tsa() {
    Series ramp = {"RAMP", 1903, std::vector<float>(98)};
    std::iota(ramp.values.begin(), ramp.values.end(), 1.0F);
    // The full ramp runs from 1903 to 2000 with the values 1 to 98. Its first 50 years are exactly
    // one segment long, and the third series has a single value in a negative year.
    write_file("data", compact_text({ramp, ramp.part({1903, 1952}), {"ONE", -5, {3}}}));
  }
};

TEST_F(Tsa, DescribesWholeSeriesAndSegmentsThatStartAtMultiplesOfTheLag) {
  // The lag of -1 is refused and asked for again; the empty answer then gives the 25 seen in the
  // report.
  EXPECT_THAT(run({"tsa", "", "data", "", "-1", "", ""}), HasSubstr("lag cannot be negative"));
  const std::string report = read_file("zzztsa.out");
  EXPECT_THAT(report, HasSubstr("segments of   50 values lagged successively by   25"));
  const std::string rule = " " + std::string(131, '-');
  // Starts are the first year, the multiples 1925 and 1950, and 1951, the last year that leaves
  // room for 50 values. The 1925 segment holds 23 to 72, hence the mean 47.5. The second series is
  // as long as one segment and gets no list of its own.
  EXPECT_THAT(lines_from(report, "RAMP", 9),
              ElementsAre(AllOf(StartsWith("   1  RAMP      1903  2000    98 49.500 49.500"),
                                EndsWith("  Entire series")),
                          rule, StartsWith("      RAMP      1903  1952    50 25.500"),
                          StartsWith("      RAMP      1925  1974    50 47.500"),
                          StartsWith("      RAMP      1950  1999    50 72.500"),
                          StartsWith("      RAMP      1951  2000    50 73.500"), rule,
                          StartsWith("   2  RAMP      1903  1952"), StartsWith("   3  ONE")));

  const Lines table = lines_of(read_file("zzztsa.tbl"));
  ASSERT_EQ(table.size(), 8U);
  EXPECT_THAT(table[0], EndsWith("TrnVar PAC(1) PAC(2) PAC(3) PAC(4) PAC(5) PAC(6)"));
  EXPECT_THAT(table[3], StartsWith("RAMP     1925 1974   50 47.500 47.500 23.000 72.000"));
  // For N = 50 the deviation is sqrt(50 * 51 / 12) = 14.577, and a symmetric ramp has no skewness.
  EXPECT_EQ(columns(table[3], 59, 72), " 14.577  0.000");
  EXPECT_EQ(columns(table[3], 87, 93), "  0.940");  // 1 - 3 / N
  EXPECT_EQ(table[3].size(), table[0].size());
  // One value allows no further statistics, so the row ends after the count.
  EXPECT_EQ(table[7], "ONE        -5   -5    1");
}

TEST_F(Tsa, CanDoWithoutSegmentsAndTable) {
  run({"tsa", "", "data", "-1", "n"});
  const std::string report = read_file("zzztsa.out");
  EXPECT_THAT(report, Not(HasSubstr("segments")));
  EXPECT_EQ(occurrences(report, "RAMP"), 2);
  // The answer n leaves the report as the only new file in the folder.
  EXPECT_THAT(files(), ElementsAre("data", "zzztsa.out"));
}

}  // namespace
}  // namespace kez::test
