/*
 * Runs the imp dialogue around an event year and checks its report of growth before and after it.
 * The second test covers a percentage of zero and a year that no series reaches.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Imp = Dialogue;

// A and B have 1 and 3 before 1950, a mean of 2 with deviation sqrt 2 = 1.414, and 0.5 after it,
// 25 percent of 2. C starts in 1950, so it has no ring before the event.
TEST_F(Imp, ComparesTheSeriesThatCoverTheWindow) {
  write_file("in",
             compact_text({{"A", 1949, {1, 0.5}}, {"B", 1949, {3, 0.5}}, {"C", 1950, {1, 1}}}));
  run({"imp", "abc", "in", "Hail", "1950", "0", "1", ""});
  const std::string report = read_file("abcimp.out");
  EXPECT_THAT(report, HasSubstr("       1  A            1.000     0.500     50.00"));
  EXPECT_THAT(report, HasSubstr("Short series  1950  1951, rejected"));
  EXPECT_THAT(report, HasSubstr(" Std dev            1.414"));
  EXPECT_THAT(report, HasSubstr(" AFTER:  mean =   0.500, equal to   25.00 percent"));
}

TEST_F(Imp, ShowsNoFigureThatIsUndefined) {
  write_file("in", compact_text({{"A", 1949, {0, 0.5}}}));
  run({"imp", "one", "in", "Hail", "1950", "1", "1", ""});
  // The mean before the event is 0, so the percentage is left blank.
  EXPECT_THAT(read_file("oneimp.out"),
              HasSubstr(" AFTER:  mean =   0.500, equal to         percent"));
  EXPECT_THAT(run({"imp", "no", "in", "Hail", "1960", "1", "1", ""}),
              HasSubstr("No series covers"));
}

}  // namespace
}  // namespace kez::test
