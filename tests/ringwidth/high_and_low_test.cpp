#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using Dhl = Dialogue;

TEST_F(Dhl, SplitsAtTheMean) {
  write_file("in", compact_text({{"A", 1900, {1, 2, 3}}}));
  run({"dhl", "in", "out"});
  const auto series = series_in(read_file("out"));
  ASSERT_EQ(series.size(), 2U);
  EXPECT_EQ(series[0].title + ", " + series[1].title, "Pos A, Neg A");
  EXPECT_THAT(series[0].values, ElementsAre(2, 2, 3));
  EXPECT_THAT(series[1].values, ElementsAre(1, 2, 2));
}

}  // namespace
}  // namespace kez::test
