#pragma once

namespace kez::res {

struct Limits {
  float upper = 0;
  float lower = 0;
};

/// The 95% limits of a correlation, by Fisher's z. Fewer than 4 degrees of freedom count as 4, and
/// a perfect correlation is its own limits.
Limits conlim(float r, int degrees_of_freedom);

/// The probability of an F value as large as this one, by the cube-root normal approximation. The
/// degrees of freedom are positive, and F is not negative.
float fval(float df1, float df2, float f);

/// The two-sided 95% point of Student's t, for at least one degree of freedom.
float student_95(float degrees_of_freedom);

}  // namespace kez::res
