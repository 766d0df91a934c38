/*
 * Checks the texts that a run's header derives from its name and time, and the day count of dates.
 */
#include "shell/header.hpp"

#include <gtest/gtest.h>

#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

TEST(Header, HoldsTheStartOfTheRun) {
  EXPECT_EQ(trimmed(kezini(" ", kFixedTime).QHDR()),
            "ZZZKEZ  1.05U       700614:32  Sat 05 Mar 2005[05Mar05-1432]KEZWORKS");
  EXPECT_EQ(kezini("@", kFixedTime).QLIB, "KEZFIELD");
  EXPECT_EQ(kezini("My lab", {1985, 12, 28}).QTIME, "00:00  Sat 28 Dec 1985");
}

TEST(Header, CountsLeapDays) {
  EXPECT_EQ(rdia({1985, 12, 29}), 0);
  // From 28 February to 1 March is two days in the leap years 2000 and 2024, but one in 2023 and
  // 2100.
  for (const auto& [year, days] : {std::pair{2000, 2}, {2023, 1}, {2024, 2}, {2100, 1}}) {
    EXPECT_EQ(rdia({year, 3, 1}) - rdia({year, 2, 28}), days) << year;
    EXPECT_EQ(rdia({year + 1, 1, 1}) - rdia({year, 12, 31}), 1) << year;
  }
}

}  // namespace
}  // namespace kez::test
