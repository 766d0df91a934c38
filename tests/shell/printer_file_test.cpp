/*
 * Feeds lines with carriage control, or plain text, to the printer conversion and compares the
 * bytes that reach the disk. The fixture's helper writes the source, converts it into "out" in the
 * test's folder, keeps the count of cut lines and returns the file.
 */
#include "shell/printer_file.hpp"

#include "support/in_folder.hpp"

namespace kez::test {
namespace {

class PrinterFile : public InFolder {
 protected:
  std::string printed(const Lines& lines, const PageLayout& layout) {
    TextFile source;
    source.write("(A)", lines);
    TextFile printer = TextFile::open("out", DiskFile::Access::replace).value();
    cut = prtfil(console, source, printer, "OUT.FIL", layout);
    return read_file("out");
  }

  ScriptedConsole console;
  int cut = -1;
};

TEST_F(PrinterFile, TurnsCarriageControlIntoPrinterActions) {
  // '1' becomes a form feed, '0' an extra line end, and '+' a carriage return, so that "____" is
  // printed over "word". The second '+' in a row starts a new line and is printed as it stands.
  EXPECT_EQ(printed({"1Head", "0Title", " word ", "+____", "+more"}, {.spacing = Spacing::twofold}),
            "\033E\033&l0O\033(s20H\033(s5V\033&l8D\033&a0L\033&a141M\033(s0P\033&l160F\n"
            "\fHead\n\n Title\n word\r ____\n+more\n\033E\n");
}

TEST_F(PrinterFile, IndentsPlainText) {
  EXPECT_EQ(printed({"1abc", ".P", "<FF>"}, {.orientation = Orientation::landscape, .margin = 2}),
            "\033E\033&l1O\033&k2S\033(s7V\033&l12D\033&a8L\033(s0P\n   1abc\n\f\n\f\n\033E\n");
}

// Lines are printed up to column 133; only a line that loses more than blanks there is cut.
TEST_F(PrinterFile, CountsTheLinesThatItCuts) {
  const std::string wide = std::string(133, 'x');
  // The first, fourth and fifth lines lose an x, y or z, which makes three; the second loses
  // blanks alone.
  const Lines lines = {"1" + wide, wide + "   ", " a", "+" + wide + "y", wide + "z"};
  for (const PageLayout& layout : {PageLayout{}, PageLayout{.margin = 3}}) {
    const std::string file = printed(lines, layout);
    EXPECT_EQ(cut, 3) << layout.margin;
    EXPECT_EQ(occurrences(file, "y"), 0);
  }
}

TEST_F(PrinterFile, ShowsItsProgress) {
  printed(Lines(450, " line"), {});
  EXPECT_EQ(console.screen(),
            "     200 lines\n     400 lines\n     451 lines\n File for LASER PRINTER is OUT.FIL\n");
}

}  // namespace
}  // namespace kez::test
