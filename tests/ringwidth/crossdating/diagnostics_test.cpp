/*
 * Checks three listings of the crossdating report on small series whose statistics can be worked
 * by hand. The master and the series go in, and the lines written to the listing come out, empty
 * line and heading first.
 */
#include "ringwidth/crossdating/diagnostics.hpp"

#include <gmock/gmock.h>

#include "support/scripted_run.hpp"

namespace kez::zen {
namespace {

using test::lines_of;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Corrxn, FindsTheYearThatSpoilsACorrelation) {
  // Seven pairs agree, and without the eighth r is 1. With it, r = 6 / sqrt(8 x 7.5) = 0.775.
  const Series master = {.first_year = 1901, .values = {1, -1, 1, -1, 1, -1, 1, -1}};
  Series series = master;
  // Index 2 is 1903, the one year in which the two now disagree. Its effect is what it takes from
  // the perfect correlation: 0.775 - 1 = -0.225.
  series.values[2] = -1;
  test::ScriptedConsole console;
  TextFile listing;
  corrxn(console, master, series, master.span(), Stretch::entire_series, listing);
  // Seven years are too few here: the call adds nothing to the listing and reports its N on the
  // screen instead.
  corrxn(console, master, series, {1901, 1907}, Stretch::segment, listing);
  EXPECT_THAT(lines_of(listing),
              ElementsAre("", " [B] Entire series, effect on correlation ( 0.775) is:",
                          StartsWith("       Lower   1903 -0.225")));
  EXPECT_EQ(console.screen(), " >> Sbr CORRXN:  N =     7\n");
}

TEST(Zendif, ListsChangesThatTheMasterLacks) {
  // One spike in 50 years gives two changes of sqrt(50 / 2) = 5 standard deviations.
  const Series master = {.first_year = 1701, .values = std::vector(50, 0.0F)};
  Series series = master;
  series.at(1720) = 1;
  test::ScriptedConsole console;
  TextFile listing;
  zendif(console, master, series, master.span(), listing);
  EXPECT_THAT(lines_of(listing),
              ElementsAre("", " [C] Year-to-year changes diverging by over 4.0 std deviations:",
                          "       1719 1720   5.0 SD    1720 1721  -5.0 SD"));
}

TEST(Outabs, ListsValuesBeyondTheLimitsUnlessTheyAreTooMany) {
  const Series master = {.first_year = 1800, .values = std::vector(101, 1.0F)};
  TextFile listing;
  // A deviation is the value less the master's 1, divided by 2. So 7 gives exactly 3.0 and -8
  // exactly -4.5, which are not beyond the limits, while 7.2 gives 3.1 and -9 gives -5.0.
  outabs(master, {.first_year = 1801, .values = {7, 7.2F, -8, -9}}, 2, {}, listing);
  // All 101 values deviate by (9 - 1) / 2 = 4, and for so many just the heading with the count is
  // written.
  outabs(master, {.first_year = 1800, .values = std::vector(101, 9.0F)}, 2, {}, listing);
  EXPECT_THAT(
      lines_of(listing),
      ElementsAre("", " [E] Outliers     2   3.0 SD above or -4.5 SD below mean for year",
                  "       1802 +3.1 SD;    1804 -5.0 SD", "", StartsWith(" [E] Outliers   101")));
}

}  // namespace
}  // namespace kez::zen
