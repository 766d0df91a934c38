/*
 * Runs spl with typed answers in prompt order and checks its screen text and the two files it
 * splits the lines into.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Spl = Dialogue;

// From the seed 1 the generator's states are 69070, 475628535, 3277404108 and 772999773.
TEST_F(Spl, TheLinesWithTheLargestDrawsGoToA) {
  write_file("rings.dat", text_of({"one", "two", "three", "four"}));
  const std::string screen = run({"spl", "rings.dat", "", "4", "1", ".4", "1", "d"});
  // 0.4 of 4 lines is 1.6, so 2 go to A: the third and fourth, which have the two largest states.
  EXPECT_EQ(read_file("rings.daA"), "thre\nfour\n");
  EXPECT_EQ(read_file("rings.daB"), "one\ntwo\n");
  EXPECT_THAT(screen, HasSubstr(" Give number between 0. and 1. exclusive"));
  EXPECT_THAT(screen, HasSubstr(" _B\n _B\n A_\n A_\n >>       1 lines cut to   4 characters"));
  EXPECT_THAT(screen, HasSubstr("   40.000 desired percent\n   50.000 actual percent"));
}

TEST_F(Spl, OneFileMayStayEmpty) {
  write_file("text", "1\n2\n3\n");
  // 0.9 of 3 lines would leave B empty and is declined with "n"; 0.1 leaves A empty.
  const std::string screen = run({"spl", "text", "part1", "", ".9", "7", "n", ".1", "7", ""});
  EXPECT_EQ(occurrences(screen, " One file will have no lines!"), 2);
  EXPECT_EQ(read_file("partA"), "");
  EXPECT_EQ(read_file("partB"), "1\n2\n3\n");
}

}  // namespace
}  // namespace kez::test
