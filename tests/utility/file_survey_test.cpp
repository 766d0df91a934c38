/*
 * Runs the sur dialogue on scripted answers, then checks the screen, the report zzzsur.out and
 * which files remain.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Sur = Dialogue;

TEST_F(Sur, ReportsEachFileInTheChosenOrder) {
  // 999 ends a series, so LONG covers 1901 to 1903 and SHORT 1902 to 1903, which leaves two common
  // years.
  write_file("trees",
             text_of({"LONG    1901   100   200   300   999", "SHORT   1902    81   125   999"}));
  const std::string screen = run({"sur", "", "trees", "M", "n", "", "trees", "M", "x", "", "", ""});
  EXPECT_THAT(screen, HasSubstr(" All series cover  1902  1903     2 years     2 series"));
  const std::string report = read_file("zzzsur.out");
  EXPECT_EQ(occurrences(report, " File surveyed: trees  Data format M"), 2);
  EXPECT_EQ(occurrences(report, "Series listed by"), 1);
  EXPECT_THAT(lines_from(report, "Series listed by Number of data values", 5),
              testing::IsSupersetOf({"     2 SHORT     1902  1903     2"}));
  // The first listing goes by number of values, 2 before 3; the last one keeps LONG ahead, as in
  // the file.
  EXPECT_LT(report.find("SHORT"), report.find("LONG"));
  EXPECT_GT(report.rfind("SHORT"), report.rfind("LONG"));
}

TEST_F(Sur, DeletesItsReportOnRequest) {
  const Transcript ended = attempt({"sur", "", "", "d"});
  EXPECT_EQ(ended.status, 0);
  EXPECT_EQ(ended.errors, "Deleted\n");
  EXPECT_EQ(files(), Lines{});
}

}  // namespace
}  // namespace kez::test
