/*
 * Copies chosen columns of a text file through the real program and checks the new file byte by
 * byte. A segment is given by its first and last column, and the segments are joined in the order
 * of the answers.
 */
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Col = Dialogue;

TEST_F(Col, CopiesSegmentsInTheOrderGiven) {
  write_file("text", text_of({"abcdefghij", "ABCDEF", ""}));
  const std::string screen = run({"col", "text", "", "new", "1", "2", "", "n",  // taken back
                                  "-1", "1025", "5", "8", "2", "1", "", "", "2000", "3"});
  // Columns 5 to 8 come first and column 2 after them; "ABCDEF" ends within the segment and is
  // filled with blanks.
  EXPECT_EQ(read_file("new"), text_of({"  efghb", "  EF  B", " "}));
  EXPECT_EQ(occurrences(screen, "First  8 lines"), 2);
  EXPECT_THAT(screen, HasSubstr("    5 columns to be copied (max 1024):"));
  EXPECT_THAT(screen, HasSubstr("        3 lines in file new"));
}

TEST_F(Col, DropsTheLastSegmentOnlyBeyondThePageWidth) {
  const std::string line = std::string(600, 'a') + std::string(424, 'b');
  write_file("text", line + "c\n");
  run({"col", "text", "f", "full", "1", "600", "601", "", "", ""});
  EXPECT_EQ(read_file("full"), line + "\n");
  // Together 600 and 501 columns exceed 1024, so the second segment is dropped whole.
  EXPECT_THAT(run({"col", "text", "", "over", "1", "600", "500", "1000", "", ""}),
              HasSubstr("left out"));
  EXPECT_EQ(read_file("over"), std::string(600, 'a') + "\n");
}

}  // namespace
}  // namespace kez::test
