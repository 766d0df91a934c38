/*
 * Runs the mis dialogue on series with negative values, which stand for missing rings, and reads
 * back the estimates. It also checks that a run that fails leaves no output file behind.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/near.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Mis = Dialogue;

// In 2012 B has 2, and beside that year A averages 1 as B does, so the estimate is 2. B does not
// reach 2014, so A's own neighbours give (0.8 + 2) / 2 = 1.4. The last ring has no later neighbour
// and repeats the 3.
TEST_F(Mis, EstimatesFromOtherSeriesOrElseFromTheNeighbours) {
  write_file("in",
             compact_text({{"A", 2011, {1.2F, -1, 0.8F, -1, 2, 3, -1}}, {"B", 2011, {1, 2, 1}}}));
  EXPECT_THAT(run({"mis", "in", "out", ""}), HasSubstr("       2 values estimated"));
  EXPECT_THAT(series_in(read_file("out")).at(0).values, Near({1.2F, 2, 0.8F, 1.4F, 2, 3, 3}));

  // An absent-ring code is estimated as any other negative value, and written as its estimate.
  write_file("coded", compact_text({{"A", 2011, {1.2F, -999, 0.8F}}, {"B", 2011, {1, 2, 1}}}));
  EXPECT_THAT(run({"mis", "coded", "fixed", ""}), HasSubstr("       1 values estimated"));
  EXPECT_THAT(series_in(read_file("fixed")).at(0).values, Near({1.2F, 2, 0.8F}));
}

TEST_F(Mis, WritesNothingWhenTwoInARowAreMissing) {
  write_file("in", compact_text({{"GOOD", 2011, {1, 1}}, {"A", 2011, {1, 1, -1, -1}}}));
  EXPECT_THAT(attempt({"mis", "in", "new", ""}).errors, HasSubstr("Consecutive values"));
  // GOOD comes first and has no gap, yet not even that series may reach the disk.
  EXPECT_THAT(files(), testing::Not(testing::Contains("new")));
}

TEST_F(Mis, StopsOnAFileWithoutSeries) {
  write_file("in", "A title and no series\n");
  const Transcript transcript = attempt({"mis", "in", "C", "new", ""});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_EQ(transcript.errors, ">> The file has no series\n");
  EXPECT_THAT(files(), testing::ElementsAre("in"));
}

}  // namespace
}  // namespace kez::test
