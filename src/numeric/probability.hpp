#pragma once

namespace kez {

enum class Distribution {
  chi_square,  ///< with df1 degrees of freedom
  student_t,   ///< with df1 degrees of freedom, two-sided
  normal,      ///< standard, two-sided
  fisher_f,    ///< with df1 and df2 degrees of freedom
};

/// The probability of a tail. Chi-square and t are turned into F, and F into a normal deviate by
/// Paulson's approximation. For these three it is the tail on the side of F = 1 where the statistic
/// lies, and so at most one half: a chi-square below its degrees of freedom gets its lower tail.
/// Without degrees of freedom, or for an F that is not positive, the result is 1.
float prob(Distribution distribution, float statistic, int df1 = 0, int df2 = 0);

}  // namespace kez
