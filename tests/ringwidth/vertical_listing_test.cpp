/*
 * Prints a master series with cronv and checks the page layout and the warnings about absent
 * rings.
 */
#include "ringwidth/vertical_listing.hpp"

#include <gmock/gmock.h>

#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

TEST(VerticalListing, WarnsOfAbsentRingsInYearsThatAreNotNarrow) {
  ScriptedRun script;
  Pages pages{script.run.header, 1};
  TextFile report;
  TextFile warnings;
  // The values straddle the limit: -0.4 counts as narrow, so its 3 absent rings pass without a
  // warning, while -0.39 does not.
  const Series master = {.first_year = 1998, .values = {-0.4F, -0.39F, 1}, .counts = {12, 12, 0}};
  const std::vector absent = {3, 2, 0};
  cronv(master, {.title = "Master", .absent = absent, .warnings = &warnings}, pages, report);

  const Lines lines = lines_of(report);
  const std::string five_cells(110, ' ');
  EXPECT_EQ(pages.count, 3);  // 1700 to 1999, and from 2000
  // A page holds six columns of fifty years, so 1998 and 1999 end the sixth, behind five blank
  // cells.
  EXPECT_EQ(lines[56], five_cells + "  1998 -0.400  12  3  ");
  EXPECT_EQ(lines[57], five_cells + "  1999 -0.390  12  2<<");
  // The counts of 0 print as blanks.
  EXPECT_EQ(lines[62], "  2000  1.000         " + five_cells);
  EXPECT_THAT(lines_of(warnings),
              testing::ElementsAre("      >> WARNING:  Year  1999 absent in    2 of   12 series; "
                                   "Master Series value -0.390"));
}

}  // namespace
}  // namespace kez::test
