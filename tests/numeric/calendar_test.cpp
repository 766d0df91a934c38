/*
 * Checks diajul from day and month to day of the year and back, with 1900 common, 2000 leap, and
 * no result for day 366 of a common year.
 */
#include "numeric/calendar.hpp"

#include <gtest/gtest.h>

namespace kez::test {
namespace {

TEST(Calendar, CountsLeapDaysBothWays) {
  EXPECT_EQ(diajul({1, 3}, 1996), 61);
  EXPECT_EQ(diajul({1, 3}, 1900), 60);
  EXPECT_EQ(diajul({1, 3}, 1997), 60);
  EXPECT_EQ(diajul(60, 1996), (CalendarDay{29, 2}));
  EXPECT_EQ(diajul(366, 2000), (CalendarDay{31, 12}));
  EXPECT_FALSE(diajul(366, 1999));
}

}  // namespace
}  // namespace kez::test
