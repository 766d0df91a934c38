/*
 * Checks fixed-length text and the helpers that measure, squeeze and change the case of text.
 */
#include "platform/text.hpp"

#include <gtest/gtest.h>

namespace kez {
namespace {

using namespace std::literals;

TEST(Text, PutDropsWhatFallsOutside) {
  Text<6> text = "abcdefgh";
  // Positions count from 1: -1 and 0 fall outside, so "12" is lost and "34" lands on the first two
  // places.
  text.put(-1, "1234");
  text.put(6, "XYZ");
  text.put(2'000'000'000, "far");
  text.put(-2'000'000'000, "far");
  text.put(0, '!');
  EXPECT_EQ(text.view(), "34cdeX");
}

TEST(TextRoutines, TreatNulAsBlankAndOnlyAsciiAsLetters) {
  EXPECT_EQ(largo("AB \0 "sv), 2);
  // Text that is all blank has length 1, not 0.
  EXPECT_EQ(largo("  "), 1);
  EXPECT_EQ(qfill(" a b\0c "sv), "abc");
  EXPECT_EQ(caps("az`{1é"), "AZ`{1é");
  EXPECT_EQ(capn("AZ@[1É"), "az@[1É");
}

}  // namespace
}  // namespace kez
