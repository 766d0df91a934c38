#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/console.hpp"
#include "platform/numbers.hpp"

namespace kez {

/// The cubic smoothing spline through yearly values that keeps the share `response` of a wave of
/// `wavelength` years. At any wavelength L it keeps 1 / (1 + 6 (1 - c)^2 / (V (2 + c))), where
/// c = cos(2 pi / L) and the smoothing value V follows from the two arguments. A response of 0
/// gives the least-squares line.
///
/// The bell rings and the curve is the mean of the values when there are fewer than four, when the
/// wavelength is not positive, when the response is not from 0 to below 1, or (with a message) when
/// the equations are lost to rounding. The curve is always as long as the series.
std::vector<float> spline(Console& console, std::span<const float> values, float wavelength,
                          float response);

/// `spline` of one wavelength and response for series after series, with the same curves to the
/// last bit. The factor of the spline's equations is the same for every series, but for how many
/// rows it has, and its rows settle to one that repeats for ever: a `Spline` works them out once,
/// as far as the longest series so far needs or until they settle.
class Spline {
 public:
  Spline(float wavelength, float response);

  std::vector<float> fit(Console& console, std::span<const float> values);

 private:
  /// A row of the Cholesky factor of the band matrix.
  struct FactorRow {
    double far = 0;      ///< two places left of the diagonal
    double near = 0;     ///< one place left of it
    double inverse = 0;  ///< the reciprocal of the diagonal element
    double pivot = 0;    ///< the diagonal element squared, which must be positive
  };

  void extend_factor(int order);
  bool is_positive_definite(int order) const;
  const FactorRow& row(int i) const { return i < length(factor_) ? factor_[i] : factor_.back(); }
  void substitute(std::span<const float> values, std::span<double> solution) const;

  bool fits_ = false;  ///< false for a wavelength or a response that gives no spline
  double beside_ = 0;  ///< the element of the matrix one place left of the diagonal
  double diagonal_ = 0;
  std::vector<FactorRow> factor_;
  bool settled_ = false;  ///< the last row of the factor repeats for ever
};

/// Prints the percentage of variance that indices keep at 15 wavelengths, after detrending by a
/// spline that leaves them the fraction `share` of it at `wavelength`. Prints nothing when no such
/// spline is found.
void splvar(float wavelength, float share, Output& report);

/// The same table for the screen, which then waits for the user. `unit` follows the wavelength.
void splvar(Console& console, float wavelength, float share, std::string_view unit = " years");

}  // namespace kez
