/*
 * Shows a saying from a small file at set times and compares the whole screen; an absent file must
 * add nothing.
 */
#include "shell/saying.hpp"

#include "support/in_folder.hpp"

namespace kez::test {
namespace {

using Saying = InFolder;

TEST_F(Saying, IsChosenByTheTimeOfDay) {
  const std::string rule = ' ' + std::string(79, '*') + '\n';
  const auto head = [&](char number) { return std::string(79, ' ') + number + '\n' + rule; };
  // With three sayings, second 7 shows number 2 (7 mod 3, plus 1) and second 2 shows number 3. A
  // count of 9 leads past the last saying, and nothing is shown.
  const std::tuple<const char*, int, std::string> cases[] = {
      {"   3", 7, head('2') + " two\n lines\n" + rule},
      {"   3", 2, head('3') + " three\n"},
      {"many", 248, head('1') + " one\n" + rule},
      {"   9", 5, ""},
      {"   0", 5, ""},
  };
  for (const auto& [count, seconds, screen] : cases) {
    write_file("sayings", text_of({count, "-", "one", "- hidden", "two", "lines", "-", "three"}));
    ScriptedConsole console;
    dicho(console, "sayings", {.minute = seconds / 60, .second = seconds % 60});
    dicho(console, "absent", {});
    EXPECT_EQ(console.screen(), screen);
  }
}

}  // namespace
}  // namespace kez::test
