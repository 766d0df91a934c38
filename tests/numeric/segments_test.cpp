/*
 * Checks the starting years that qseg gives for a span, a segment length and a lag.
 */
#include "numeric/segments.hpp"

#include <gmock/gmock.h>
#include <climits>

namespace kez::test {
namespace {

using testing::ElementsAre;

TEST(Segments, StartAtMultiplesOfTheLagAndAtBothEnds) {
  // The last start is 1990 - 50 + 1 = 1941; the regular kind leaves out both ends unless they are
  // multiples of 25.
  EXPECT_THAT(qseg({1823, 1990}, 50, 25), ElementsAre(1823, 1825, 1850, 1875, 1900, 1925, 1941));
  EXPECT_THAT(qseg({1823, 1990}, 50, 25, SegmentStarts::regular),
              ElementsAre(1825, 1850, 1875, 1900, 1925));
  EXPECT_THAT(qseg({-7, 120}, 50, 25), ElementsAre(-7, 0, 25, 50, 71));
  EXPECT_THAT(qseg({1900, 1999}, 50, 25), ElementsAre(1900, 1925, 1950));
  EXPECT_THAT(qseg({1901, 1950}, 50, 25), ElementsAre(1901));
  EXPECT_THAT(qseg({-7, 120}, 50, INT_MAX), ElementsAre(-7, 0));
  // A lag of 0 has no multiples, which leaves the two ends.
  EXPECT_THAT(qseg({1, 4}, 3, 0), ElementsAre(1, 2));
}

}  // namespace
}  // namespace kez::test
