/*
 * Runs the decade table on small series and compares the report's lines in full. Values are scaled
 * by the number of decimals given and printed as whole numbers, ten years to a row.
 */
#include "shell/decade_table.hpp"

#include <gmock/gmock.h>

#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;

TEST(DecadeTable, PrintsValuesBesideTheirCounts) {
  TextFile report;
  // With three decimals 1.0 prints as 1000 and 0.25 as 250, while 123.0 would need 123000 and
  // fills its five columns with asterisks.
  cronh("Oak", 1958, std::vector{1.0F, 0.25F, 123.0F}, std::vector{1, 2, 3}, 3, report);
  EXPECT_THAT(
      lines_of(report),
      ElementsAre(
          "", "", " Oak", "",
          std::string(24, ' ') + "Tree-Ring Indices" + std::string(32, ' ') + "Number of samples",
          " Date     0    1    2    3    4    5    6    7    8    9"
          "       0   1   2   3   4   5   6   7   8   9",
          " 1958" + std::string(42, ' ') + " 1000  250" + std::string(36, ' ') + "   1   2",
          " 1960  *****" + std::string(49, ' ') + "   3"));
}

TEST(DecadeTable, PlacesYearsBeforeZeroAndRoundsHalvesOutward) {
  // Thirteen values from year -12 end in year 0, so the last one, -2.5, stands alone in the row of
  // 0.
  std::vector<float> values(13, 2.5F);
  values.back() = -2.5F;
  TextFile report;
  cronh("Old", -12, values, {}, 0, report);
  const Lines lines = lines_of(report);
  EXPECT_THAT(
      std::vector(lines.begin() + 6, lines.end()),
      ElementsAre(" Date    -0   -9   -8   -7   -6   -5   -4   -3   -2   -1",
                  "  -12                                              3    3",
                  "  -10      3    3    3    3    3    3    3    3    3    3", "    0     -3"));
}

}  // namespace
}  // namespace kez::test
