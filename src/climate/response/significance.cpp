/*
 * Computes confidence limits, F probabilities and Student's t from closed formulas, without tables
 * or iteration; the functions share no state.
 */
#include "climate/response/significance.hpp"

#include <algorithm>
#include <cmath>

#include "numeric/sums.hpp"

namespace kez::res {
namespace {

// The hyperbolic tangent of z, which undoes the logarithm in conlim.
float from_fisher_z(float z) {
  const float growth = std::exp(2 * z);
  return (growth - 1) / (growth + 1);
}

/// For z from 0 up; formula 26.2.17 of the Handbook of Mathematical Functions.
float normal_tail(float z) {
  const float t = 1 / (1 + 0.2316419F * z);
  const float t2 = square(t);
  const float t3 = t2 * t;
  return std::exp(-square(z) / 2) / 2.5066283F *
         (0.31938153F * t - 0.356563782F * t2 + 1.781477937F * t3 - 1.821255978F * square(t2) +
          1.330274429F * (t3 * t2));
}

}  // namespace

Limits conlim(float r, int degrees_of_freedom) {
  // Keeps a division by zero and the logarithm of a negative number out of the next step.
  if (std::abs(r) >= 1) return {r, r};
  const float z = 0.5F * std::log((1 + r) / (1 - r));
  // For 28 degrees of freedom the reach is 1.96 / 5 = 0.392; the floor of 4 keeps the divisor at 1
  // or more.
  const float reach =
      1.96F * std::sqrt(1 / static_cast<float>(std::max(degrees_of_freedom, 4) - 3));
  return {from_fisher_z(z + reach), from_fisher_z(z - reach)};
}

float fval(float df1, float df2, float f) {
  const float a = 2 / (9 * df1);
  const float b = 2 / (9 * df2);
  const float z =
      ((1 - b) * std::pow(f, 0.33333334F) - (1 - a)) / std::sqrt(a + b * std::pow(f, 0.6666667F));
  // normal_tail holds from 0 up, so a negative z is mirrored.
  return z >= 0 ? normal_tail(z) : 1 - normal_tail(-z);
}

float student_95(float degrees_of_freedom) {
  const float d = degrees_of_freedom;
  const float d2 = square(d);
  const float d4 = square(d2);
  return 1.95998F + 2.3723F / d + 2.823F / d2 + 2.556F / (d2 * d) + 1.589F / d4 +
         1.406F / ((2 * d - 1) * d4);
}

}  // namespace kez::res
