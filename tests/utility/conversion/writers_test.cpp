/*
 * Checks the factor that qdeci returns for positive, negative and all-zero series.
 */
#include "utility/conversion/writers.hpp"

#include <gtest/gtest.h>

#include "support/scripted_console.hpp"

namespace kez::test {
namespace {

TEST(Qdeci, ScalesToSixColumnsOfWhichASignTakesOne) {
  ScriptedConsole script;
  const auto factor = [&](const std::vector<float>& values) {
    return conversion::qdeci(script, values);
  };
  EXPECT_FLOAT_EQ(factor({0.5F, 12.5F}), 1e4F);
  // 12.5 times 1e4 fills six columns as 125000; with a sign, only -12500 fits.
  EXPECT_FLOAT_EQ(factor({0.5F, -12.5F}), 1e3F);
  EXPECT_EQ(factor({0, 0}), 0);
}

}  // namespace
}  // namespace kez::test
