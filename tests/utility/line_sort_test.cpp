/*
 * Runs the ord dialogue on small files and checks the order, the cutting of long lines and the
 * line capacity.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Ord = Dialogue;

TEST_F(Ord, SortsOnTheKeyColumnsAndTellsOfCutLines) {
  // Three characters and 77 dots make exactly 80, so only the appended "lost" is cut off.
  const std::string wide = "a 2" + std::string(77, '.');
  write_file("text", text_of({wide + "lost", "c", "b 3", "d 1"}));
  EXPECT_THAT(run({"ord", "text", "up", "3", "3", ""}), HasSubstr("   1 lines cut to 80"));
  // "c" has nothing in column 3 and sorts ahead of 1, 2 and 3.
  EXPECT_EQ(read_file("up"), text_of({"c", "d 1", wide, "b 3"}));
  run({"ord", "text", "down", "", "", "d"});
  EXPECT_EQ(read_file("down"), text_of({"d 1", "c", "b 3", wide}));
}

TEST_F(Ord, Holds255Lines) {
  for (const int count : {255, 256}) {
    write_file("text", text_of(Lines(count, "x")));
    const std::string screen = run({"ord", "text", std::to_string(count), "", "", ""});
    // The difference is the expected count of warnings: none at 255 lines, one at 256.
    EXPECT_EQ(occurrences(screen, ">> Number of lines over capacity"), count - 255);
    EXPECT_THAT(screen, HasSubstr("with   255 lines"));
  }
}

}  // namespace
}  // namespace kez::test
