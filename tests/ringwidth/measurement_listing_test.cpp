#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Lrm = Dialogue;

TEST_F(Lrm, MarksSharpChangesAndAbsentRings) {
  write_file("in", compact_text({{"A", 1920, {1, 1.3F, 0}}}));
  EXPECT_THAT(run({"lrm", "abc", "in"}), HasSubstr(" Section     1  1903  1922"));
  EXPECT_THAT(read_file("abclrm.out"), HasSubstr("   -   100/ 130\\*AB*"));
}

TEST_F(Lrm, AFileWithoutSeriesHasNoSpan) {
  write_file("in", "");
  const std::string screen = run({"lrm", "abc", "in", "C"});
  EXPECT_THAT(screen, HasSubstr("         0 dated series covering           (   0 years)"));
  EXPECT_THAT(screen, HasSubstr(" Sections    0"));
}

}  // namespace
}  // namespace kez::test
