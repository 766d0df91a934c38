/*
 * Checks how the letters of a mode place one line on a screen of 80 columns.
 */
#include "shell/screen.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Panta, PlacesALineByItsMode) {
  // Four letters are centred after 38 blanks and set right after 76. The place of '|' decides
  // whether the blank line comes before or after.
  const std::pair<const char*, std::string> cases[] = {
      {"__", std::string(38, ' ') + "abcd\n"},
      {"R|", std::string(76, ' ') + "abcd\n \n"},
      {"|L", " \n abcd\n"},
      {"DB", " \x1b[2J\x1b[H\n" + std::string(18, ' ') + "a b c d \n"},
  };
  for (const auto& [mode, screen] : cases) {
    ScriptedConsole console;
    panta(console, " abcd ", mode);
    EXPECT_EQ(console.screen(), screen) << mode;
  }
}

}  // namespace
}  // namespace kez::test
