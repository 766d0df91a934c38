/*
 * Runs the dhl dialogue on small files and reads back the two series it makes of each one: one
 * holds the values raised to at least the mean, the other the values lowered to at most the mean.
 * The cases differ in how a -999 in the input enters that mean, and the last has no series to
 * split.
 */
#include "support/compact_text.hpp"
#include "support/dialogue.hpp"
#include "support/read_back.hpp"

namespace kez::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;
using testing::FloatNear;
using Dhl = Dialogue;

// The mean is 2, so Pos lifts the 1 to 2 and Neg lowers the 3 to 2.
TEST_F(Dhl, SplitsAtTheMean) {
  write_file("in", compact_text({{"A", 1900, {1, 2, 3}}}));
  run({"dhl", "in", "out"});
  const auto series = series_in(read_file("out"));
  ASSERT_EQ(series.size(), 2U);
  EXPECT_EQ(series[0].title + ", " + series[1].title, "Pos A, Neg A");
  EXPECT_THAT(series[0].values, ElementsAre(2, 2, 3));
  EXPECT_THAT(series[1].values, ElementsAre(1, 2, 2));
}

TEST_F(Dhl, SplitsAtAMeanThatAFieldOfMinus999EntersAndSaysSo) {
  // Fields are hundredths of a millimetre and 999 ends the series, so -999 is read as a third
  // value, -9.99.
  write_file("in", "A       1900   100   200  -999   999\n");
  const std::string screen = run({"dhl", "in", "M", "out"});
  const auto series = series_in(read_file("out"));
  ASSERT_EQ(series.size(), 2U);
  const float mean = (1 + 2 - 9.99F) / 3;  // -2.33
  EXPECT_THAT(series[0].values, ElementsAre(1, 2, FloatEq(mean)));
  EXPECT_THAT(series[1].values, ElementsAre(FloatEq(mean), FloatEq(mean), FloatEq(-9.99F)));
  EXPECT_EQ(occurrences(screen,
                        " >> The absent-ring code -999 enters the figures as a measurement: "
                        "Series A holds it\n"),
            1);
}

TEST_F(Dhl, TheLowValuesKeepTheCodeOfACompactFileAndTheThousandthsBesideIt) {
  // Eleven widths of 1.234 and a code: the mean, -82.119, keeps its thousandths beside the code.
  std::string data;
  // The format holds eleven fields of seven columns to a line, so the twelfth value, the code,
  // needs a line of its own.
  for (int ring = 0; ring < 11; ++ring) data += "   1234";
  write_file("in", "      12=N    1900=I A -3(11F7.0)~\n" + data + "\n-999000\n");
  run({"dhl", "in", "out"});
  const auto series = series_in(read_file("out"));
  ASSERT_EQ(series.size(), 2U);
  const float mean = (11 * 1.234F - 999) / 12;
  // Each 1.234 lies above the negative mean and is lowered to it, while the code lies below it and
  // stays. The tolerance allows for rounding to thousandths.
  std::vector<testing::Matcher<float>> low(11, FloatNear(mean, 6e-4F));
  low.emplace_back(FloatNear(-999, 1e-3F));
  EXPECT_THAT(series[1].values, ElementsAreArray(low));
}

// The output file must not be created when there is nothing to split.
TEST_F(Dhl, StopsOnAFileWithoutSeries) {
  write_file("in", "A title and no series\n");
  const Transcript transcript = attempt({"dhl", "in", "C", "new"});
  EXPECT_EQ(transcript.status, 1);
  EXPECT_EQ(transcript.errors, ">> The file has no series\n");
  EXPECT_THAT(files(), ElementsAre("in"));
}

}  // namespace
}  // namespace kez::test
