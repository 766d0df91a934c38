/*
 * Checks how the console joins records into lines, by their carriage control and by who ends the
 * line after an answer.
 */
#include "platform/console.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Console, APlusGoesOverTheLineBefore) {
  ScriptedConsole console;
  console->write("(' one'/'+two')");
  console->write("(' three',$)");
  // The `$` before kept the line open, so this goes on in it; the final slash adds an empty line.
  console->write("(' four'/)");
  EXPECT_EQ(console.screen(), " one\rtwo\n three four\n\n");
}

TEST(Console, LeavesTheLineEndOfATypedAnswerToTheTerminal) {
  std::istringstream keyboard("yes\r\n");
  std::ostringstream screen;
  Console console(keyboard, screen, Answers::typed);
  console.write("(' Sure? ',$)");
  EXPECT_EQ(console.read_answer(), "yes");
  console.write_line(" Good");
  // The terminal's echo has already ended the answered line, so the console adds no line end of
  // its own.
  EXPECT_EQ(screen.str(), " Sure?  Good");
  EXPECT_EQ(console.read_answer(), std::nullopt);
}

}  // namespace
}  // namespace kez::test
