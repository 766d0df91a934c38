/*
 * Lists a series that rises from 1.00 to 1.30 and then has a ring of 0, which must show as a
 * slash, a backslash and *AB*.
 */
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

}  // namespace
}  // namespace kez::test
