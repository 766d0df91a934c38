/*
 * Checks which curve fitcrv says it ended on, and that a curve matching the values leaves indices
 * of 1. The values come from plain formulas, so the right fit is known beforehand; mean1d is
 * checked apart on short series.
 */
#include "ringwidth/chronology/detrending.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "support/scripted_console.hpp"

namespace kez::crn {
namespace {

std::vector<float> line(int years, float start, float slope) {
  std::vector<float> values;
  for (int t = 0; t < years; ++t) values.push_back(start + slope * t);
  return values;
}

std::vector<float> decline() {
  std::vector<float> values;
  for (int t = 1; t <= 150; ++t) values.push_back(10 * std::exp(-0.05F * t) + 2);
  return values;
}

TEST(Fitcrv, NamesTheCurveThatItUsed) {
  struct Case {
    std::vector<float> values;
    Detrending method;
    const char* label;
    bool fits_exactly;
  };
  // In the second case -67 is a percentage: 67 percent of 150 years is 100.5, shown as 101. A
  // length of 1000 is too wide for the three places in the label, which then shows stars.
  const Case cases[] = {
      {decline(), {}, "Neg_exp/S50%128", true},
      {decline(), {{4, -67}, 0.996F}, "MeanLin/S99%101", false},
      {decline(), {{1000, -1}}, "S50%***", false},
      {line(15, 3, -0.125F), {{1, 0}}, "LinReg-", true},
      {line(30, 1, 0.125F), {{1, 0}}, "LinReg+", true},
      {line(30, 1, 0.125F), {{2, 0}}, "MeanLin", false},
      {line(30, 1, 0.0005F), {{3, 0}}, "Lin_Reg", true},
      {line(30, 2, 0), {{3, 0}}, "MeanLin", true},
  };
  for (const auto& [values, method, label, fits_exactly] : cases) {
    test::ScriptedConsole console;
    const Detrended result = fitcrv(console, values, method);
    EXPECT_EQ(result.steps.back().label, label);
    if (fits_exactly) {
      EXPECT_THAT(result.indices, testing::Each(testing::FloatNear(1, 0.002F))) << label;
    }
  }
}

TEST(Mean1d, DividesOnlyByAMeanWellAwayFromZero) {
  const std::pair<std::vector<float>, std::vector<float>> cases[] = {
      {{1, 3}, {0.5F, 1.5F}}, {{0.25F, 0.75F}, {0.25F, 0.75F}}, {{-1, -3}, {0.5F, 1.5F}}};
  // The values are copied because mean1d overwrites its argument. The means are 2, 0.5 and -2: the
  // second series stays as it is, and the third turns positive when divided by its negative mean.
  for (auto [values, expected] : cases) {
    mean1d(values);
    EXPECT_EQ(values, expected);
  }
}

}  // namespace
}  // namespace kez::crn
