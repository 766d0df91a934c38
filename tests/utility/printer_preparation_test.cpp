/*
 * Runs the prt dialogue on plain text and on reports whose first column controls the carriage,
 * then checks the messages and the printer file, whose name starts with the first answer, or with
 * zzz if that is blank.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Prt = Dialogue;

TEST_F(Prt, CentresNarrowText) {
  write_file("text", text_of({"1" + std::string(79, 'x'), ".P"}));
  const std::string screen = run({"prt", "abc", "text", "x", "", "2147483647", ""});
  EXPECT_THAT(screen, HasSubstr("      26 spaces in left margin to center text\n >> One space"));
  EXPECT_THAT(read_file("abcprt.fil"), HasSubstr("\033&l8D"));
  // The 26 spaces of margin and one more make 27, and the leading 1 stays as text.
  EXPECT_THAT(read_file("abcprt.fil"),
              HasSubstr("\n" + std::string(27, ' ') + "1" + std::string(79, 'x') + "\n\f\n"));
}

TEST_F(Prt, ConvertsAWideReportWithoutAskingForAMargin) {
  write_file("report", "1Title\n" + text_of(Lines(20, " " + std::string(130, 'x'))));
  EXPECT_THAT(run({"prt", "", "report", "l", ""}),
              HasSubstr("      21 lines\n     131 characters in longest line\n       1 page"));
  EXPECT_THAT(read_file("zzzprt.fil"), testing::StartsWith("\033E\033&l1O"));
  // Here the 1 in the first column becomes a form feed and is not printed.
  EXPECT_THAT(read_file("zzzprt.fil"), HasSubstr("\n\fTitle\n"));
  EXPECT_THAT(read_file("zzzprt.fil"), HasSubstr("\n " + std::string(130, 'x') + "\n"));
}

TEST_F(Prt, SaysHowManyLinesItCuts) {
  write_file("report",
             text_of({"1Title", " " + std::string(140, 'x'), " short", std::string(134, 'x')}));
  // The lines of 141 and 134 characters both pass column 133, the second by just one; the other
  // two fit.
  EXPECT_THAT(run({"prt", "", "report", "", "", "-1"}),
              HasSubstr("ZZZPRT.FIL\n >> Lines cut at column 133 in ZZZPRT.FIL: 2\n"));
}

}  // namespace
}  // namespace kez::test
