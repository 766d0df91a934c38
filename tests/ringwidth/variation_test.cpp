/*
 * Runs the cov dialogue on a mean series and a deviation series whose first years differ, and
 * checks the percentages it writes.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/near.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::HasSubstr;
using Cov = Dialogue;

TEST_F(Cov, PairsByPositionAsFarAsBothSeriesGo) {
  write_file("crn", compact_text({{"CRN", 1900, {1, 0.5, 0, 1}}}));
  write_file("sd", compact_text({{"SD", 1901, {0.2F, 0.1F, 0.3F}}}));
  EXPECT_THAT(run({"cov", "crn", "sd", "out", ""}), HasSubstr("shortened to the 3"));
  // Pairing by year would set 0.2 against 0.5 and give 40; by position it meets the 1 and gives
  // 20.
  EXPECT_THAT(series_in(read_file("out")).at(0).values, Near({20, 20, 0}));
}

}  // namespace
}  // namespace kez::test
