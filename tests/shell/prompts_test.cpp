/*
 * Scripts the answers to single questions and checks three things: what the screen shows, what
 * value comes back, and when a question ends the run instead. Each call takes as many answers as
 * it needs from the same list, so the calls must keep their order.
 */
#include "shell/prompts.hpp"

#include "support/in_folder.hpp"

namespace kez::test {
namespace {

TEST(Prompts, ControlCharactersSetTheLayoutAndTheCase) {
  const std::array<const char*, 3> cases[] = {
      {"  Name  ", "   Name: \n", "ABC"},
      {"|Name", "\n Name: \n", "ABC"},
      {"$Name", " Name: \n", "aBc"},
      {"$|Name", "\n Name: \n", "aBc"},
      {"|$Name", "\n $Name: \n", "ABC"},
      {"!Name", " Name: \x1b[8m\n\x1b[0;1;32;40m\x1b[0m", "aBc"},
  };
  for (const auto& [prompt, screen, answer] : cases) {
    // The limit of 3 cuts "aBcd" to three letters, and '$' or '!' keeps their case. '$' works
    // before '|', but after it belongs to the name.
    ScriptedConsole console({"aBcd"});
    EXPECT_EQ(geta(console, prompt, 3), answer);
    EXPECT_EQ(console.screen(), screen);
  }
}

TEST(Prompts, ASlashEndsTheRunAndSoDoesTheEndOfInput) {
  ScriptedConsole console({"/a", " /", "/ more", "/a"});
  EXPECT_EQ(geta(console, "?"), "/A");
  EXPECT_EQ(geta(console, "?"), " /");
  EXPECT_THAT([&] { geti(console, "?"); }, StopsWith("Exit"));
  EXPECT_THAT([&] { ask_letter(console, "?"); }, StopsWith("Exit"));
  EXPECT_THAT([&] { geta(console, "?"); }, StopsWith("input ended"));
}

TEST(Prompts, NumbersAreAskedForUntilTheyRead) {
  ScriptedConsole console({"12.5", "x", "1-2", ",", " 12,7", "", "123456789012345", "a", "1.5e2"});
  EXPECT_EQ(geti(console, "N"), 12);
  EXPECT_EQ(geti(console, "N"), 0);
  // Ten of the fifteen digits are read.
  EXPECT_EQ(geti(console, "N"), 1234567890);
  EXPECT_EQ(getr(console, "X"), 150.0F);
  const std::string refusal = " \a\x1b[1A\n \x1b[1A" + std::string(67, ' ');
  // Seven answers go into three integers, so four are refused.
  EXPECT_EQ(occurrences(console.screen(), refusal + "INTEGER!\x1b[1A\n"), 4);
  EXPECT_EQ(occurrences(console.screen(), refusal + " NUMBER!\x1b[1A\n"), 1);
}

}  // namespace
}  // namespace kez::test
