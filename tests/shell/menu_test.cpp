/*
 * Plays whole menu dialogues from scripted answers. The choice comes back as a program index and
 * an output mode, while the stem for the run's files is left in the header.
 */
#include "shell/menu.hpp"

#include "support/in_folder.hpp"

namespace kez::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The sign before a name matters: the row with '?' leads to a job name, the row with a blank does
// not.
constexpr std::array<MenuRow, 2> kPrograms = {{{"?CRN  With a report"}, {" COL  Without"}}};

TEST(Menu, AsksAgainUntilAProgramIsChosen) {
  ScriptedConsole console({"", "(da", "@", "...", "zzz", "crnx", "../", "?a"});
  Header header;
  const Selection selection = choose_program(console, header, kPrograms);
  // "crnx" is the one answer that names CRN, so letters after the third do not count.
  EXPECT_EQ(selection.program, 0);
  EXPECT_EQ(selection.QMODE, OutputMode::laser);
  EXPECT_EQ(header.stem(), "?a CRN");

  const std::string screen = console.screen();
  EXPECT_EQ(occurrences(screen, "\a"), 3);
  EXPECT_EQ(occurrences(screen, "...  Output:  Columna carriage control"), 1);
  EXPECT_EQ(occurrences(screen, "...  Output: Prepare for Laser printer"), 2);
  EXPECT_THAT(screen, HasSubstr("\x1b[1m"));
  EXPECT_THAT(screen, EndsWith(std::string(61, ' ') + "Job ?a CRN\x1b[0m\n"));
}

TEST(Menu, AsksNoJobOfAProgramWithoutAReport) {
  ScriptedConsole console({"col"});
  Header header;
  EXPECT_EQ(choose_program(console, header, kPrograms).QMODE, OutputMode::carriage_control);
  EXPECT_EQ(header.stem(), "ZZZCOL");
}

}  // namespace
}  // namespace kez::test
