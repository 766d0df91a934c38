/*
 * Checks page headings and the copying of one report into another. The first column of each line
 * is carriage control, so a '1' there starts a new page.
 */
#include "shell/report.hpp"

#include <gmock/gmock.h>

#include "support/scripted_run.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;

std::string blanks(int count) {
  return std::string(count, ' ');
}

TEST(Report, HeadsTheFirstPageInFullAndLaterOnesBriefly) {
  const Header header = kezini(" ", kFixedTime);
  Pages pages{header};
  TextFile report;
  page(pages, "Title  ", report);
  page(pages, std::string(100, 'x'), report);
  const std::string rule = ' ' + std::string(131, '-');
  EXPECT_THAT(
      lines_of(report),
      ElementsAre(
          " []  KEZWORKS" + blanks(65) + "Run ZZZ  Program KEZ  14:32  Sat 05 Mar 2005  Page   1",
          " []", " []  Title" + blanks(98) + "Version   1.05U     7006", rule,
          "1  " + std::string(80, 'x') + blanks(17) + "14:32  Sat 05 Mar 2005  Page   2", rule));
}

TEST(Report, CopyRenumbersPagesAndCutsLines) {
  TextFile part;
  // Writes two page headings numbered 77, a line with trailing blanks and a line of 140 letters,
  // which the copy cuts to 132.
  part.write("(2('1',T125,'Page  77'/),' text   '/140('x'))");
  const std::string page_header = blanks(123) + "Page  ";
  TextFile report;
  int count = 0;
  // Starting from a count of 0, the first heading gets a blank for its '1' and the pages become 1
  // and 2.
  copy(part, report, count);
  EXPECT_EQ(count, 2);
  EXPECT_THAT(lines_of(report), ElementsAre(' ' + page_header + " 1", '1' + page_header + " 2",
                                            " text", std::string(132, 'x')));
  // Reading the lines leaves the file at its end, so it is rewound for the next copy to begin at
  // the first line.
  report.rewind();
  copy(part, report);
  EXPECT_EQ(lines_of(report).front(), '1' + page_header + "77");

  report.rewind();
  copy_listing(part, report);
  EXPECT_EQ(lines_of(report).front(), "1");
  EXPECT_EQ(lines_of(report)[3], "  text");
}

}  // namespace
}  // namespace kez::test
