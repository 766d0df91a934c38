/*
 * `prob` sends every distribution but the normal through `f_tail`, which ends in `normal_tail`;
 * the normal doubles that one-sided area itself.
 */
#include "numeric/probability.hpp"

#include <cmath>
#include <utility>

#include "numeric/sums.hpp"

namespace kez {
namespace {

/// The area beyond z, which is not negative.
float normal_tail(float z) {
  const float exponent = square(z) / 2;
  // Written as a negation so that NaN gives 0 too.
  if (!(exponent <= 124)) return 0;
  const float t = 1 / (z * 0.2316419F + 1);
  const float series =
      (((t * 1.330274F - 1.821256F) * t + 1.781478F) * t - 0.3565638F) * t + 0.3193815F;
  return std::abs(0.3989423F * std::exp(-exponent) * t * series);
}

float f_tail(float ratio, float df1, float df2) {
  if (!(ratio > 0 && df1 > 0 && df2 > 0)) return 1;
  // The reciprocal of an F swaps its degrees of freedom: 0.25 with 3 and 10 is measured as 4 with
  // 10 and 3.
  if (ratio < 1) {
    std::swap(df1, df2);
    ratio = 1 / ratio;
  }
  const float a = 2 / df1 / 9;
  const float b = 2 / df2 / 9;
  float z = std::abs(((1 - b) * std::pow(ratio, 0.33333334F) - 1 + a) /
                     root_of_magnitude(b * std::pow(ratio, 0.6666667F) + a));
  if (df2 <= 3) z *= square(square(z)) * 0.08F / (square(df2) * df2) + 1;
  return normal_tail(z);
}

}  // namespace

float prob(Distribution distribution, float statistic, int df1, int df2) {
  constexpr float kEndless = 1e10F;
  const auto freedom = static_cast<float>(df1);
  switch (distribution) {
    case Distribution::student_t:
      // The square of t is an F with 1 and df1, which joins both signs of t.
      return f_tail(square(statistic), 1, freedom);
    case Distribution::normal:
      return 2 * normal_tail(std::abs(statistic));
    case Distribution::fisher_f:
      return f_tail(statistic, freedom, static_cast<float>(df2));
    case Distribution::chi_square:
      break;
  }
  // A df1 of 0 skips the division, and `f_tail` then returns 1.
  return f_tail(df1 == 0 ? statistic : statistic / freedom, freedom, kEndless);
}

}  // namespace kez
