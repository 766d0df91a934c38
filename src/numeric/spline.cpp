#include "numeric/spline.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "numeric/sums.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

double smoothing_value(double wavelength, double response) {
  const double cosine = std::cos(2 * std::numbers::pi / wavelength);
  return (1 / (1 - response) - 1) * 6 * square(cosine - 1) / (cosine + 2);
}

/// Solutions of zero stand before and after the real ones, so that the ends need no rules of
/// their own.
constexpr int kMargin = 2;

std::vector<float> mean_curve(Console& console, std::span<const float> values) {
  bell(console);
  std::vector<float> curve(values.size(), mean_of(values));
  return curve;
}

constexpr int kTableEntries = 15;
using TableColumn = std::array<float, kTableEntries>;

/// The response of a spline, in units of the wavelength at which it is one half.
constexpr TableColumn kWavelengthRatios = {0.316875F, 0.400625F, 0.479375F, 0.577006F, 0.706904F,
                                           0.759657F, 0.840746F, 1.0F,      1.189313F, 1.315968F,
                                           1.414308F, 1.731915F, 2.087998F, 2.499038F, 3.154375F};
constexpr TableColumn kPercentages = {99,     97.5F, 95, 90, 80, 75,   66.67F, 50,
                                      33.33F, 25,    20, 10, 5,  2.5F, 1};

/// Searches for the wavelength at which the spline of 100 years leaves `share` in the indices.
std::optional<float> reference_wavelength(float share) {
  constexpr float kReferenceSmoothing = 7.792726e-6F;
  constexpr int kMostEvaluations = 96;
  float wavelength = 2;
  float step = 32;
  float previous_excess = 1;
  for (int evaluation = 0; evaluation < kMostEvaluations; ++evaluation) {
    const float cosine = std::cos(6.2831855F / wavelength);
    const float left = 1 / ((cosine + 2) * kReferenceSmoothing / (square(cosine - 1) * 6) + 1);
    const float excess = left - share;
    if (std::abs(excess) <= 3.2e-5F) return wavelength;
    if (excess * previous_excess < 0) step *= -0.7F;
    previous_excess = excess;
    wavelength = std::max(0.001F, wavelength + step);
  }
  return std::nullopt;
}

std::optional<TableColumn> table_wavelengths(float wavelength, float share) {
  const std::optional<float> reference = reference_wavelength(1 - share);
  if (!reference) return std::nullopt;
  TableColumn wavelengths = kWavelengthRatios;
  for (float& entry : wavelengths) entry *= wavelength * *reference / 100;
  return wavelengths;
}

}  // namespace

std::vector<float> spline(Console& console, std::span<const float> values, float wavelength,
                          float response) {
  return Spline(wavelength, response).fit(console, values);
}

Spline::Spline(float wavelength, float response)
    : fits_(wavelength > 0 && response >= 0 && response < 1) {
  if (!fits_) return;
  const double smoothing =
      smoothing_value(static_cast<double>(wavelength), static_cast<double>(response));
  beside_ = smoothing * 0.33333333333333 - 4;
  diagonal_ = smoothing * 1.33333333333333 + 6;
}

/// Each row follows from the two before it alone, rows of zeros standing before the first. So once
/// a row repeats the one before to the last bit, so will all the rest.
void Spline::extend_factor(int order) {
  constexpr FactorRow kNone;
  if (!settled_) factor_.reserve(order);
  while (!settled_ && length(factor_) < order) {
    const int i = length(factor_);
    const FactorRow& last = i >= 1 ? factor_[i - 1] : kNone;
    const FactorRow& second_last = i >= 2 ? factor_[i - 2] : kNone;
    FactorRow next;
    next.far = second_last.inverse;
    next.near = (beside_ - next.far * last.near) * last.inverse;
    next.pivot = diagonal_ - square(next.far) - square(next.near);
    next.inverse = 1 / std::sqrt(next.pivot);
    settled_ = next.near == last.near && next.inverse == last.inverse && next.far == last.inverse;
    factor_.push_back(next);
  }
}

/// Whether no pivot of a system of this order is lost to rounding. The test depends on the order,
/// and stops at the row that settles, after which the pivots are the same.
bool Spline::is_positive_definite(int order) const {
  const double tolerance = 1 / (16.0 * order);
  const int rows = std::min(order, length(factor_));
  for (int i = 0; i < rows; ++i) {
    if (!(diagonal_ + tolerance * factor_[i].pivot > diagonal_)) return false;
  }
  return true;
}

/// Substitutes the second differences of the values forward through the factor, and back. The
/// solution has its margins of zeros.
void Spline::substitute(std::span<const float> values, std::span<double> solution) const {
  const int order = length(values) - 2;
  const auto y = [values](int i) { return static_cast<double>(values[i]); };
  double* const u = solution.data() + kMargin;
  const int kept = std::min(order, length(factor_));
  const auto forward = [&](int i, const FactorRow& row) {
    const double difference = -2 * y(i + 1) + y(i) + y(i + 2);
    const double known = row.far * u[i - 2] + row.near * u[i - 1];
    u[i] = (difference - known) * row.inverse;
  };
  for (int i = 0; i < kept; ++i) forward(i, factor_[i]);
  for (int i = kept; i < order; ++i) forward(i, factor_.back());

  // Rows beyond the last are rows of zeros, as their solutions are.
  constexpr FactorRow kNone;
  const auto back = [&](int i, const FactorRow& row, const FactorRow& next,
                        const FactorRow& after_next) {
    const double known = next.near * u[i + 1] + after_next.far * u[i + 2];
    u[i] = (u[i] - known) * row.inverse;
  };
  int i = order - 1;
  if (i >= 0) back(i, row(i), kNone, kNone);
  if (--i >= 0) back(i, row(i), row(i + 1), kNone);
  for (--i; i >= kept; --i) back(i, factor_.back(), factor_.back(), factor_.back());
  for (; i >= 0 && i + 2 >= kept; --i) back(i, row(i), row(i + 1), row(i + 2));
  for (; i >= 0; --i) back(i, factor_[i], factor_[i + 1], factor_[i + 2]);
}

std::vector<float> Spline::fit(Console& console, std::span<const float> values) {
  if (values.size() < 4 || !fits_) return mean_curve(console, values);
  const int order = length(values) - 2;
  extend_factor(order);
  if (!is_positive_definite(order)) {
    console.write("(' >> Sbr SPLINE:  Matrix not positive definite')");
    return mean_curve(console, values);
  }
  std::vector<double> solution(order + 2 * kMargin);
  substitute(values, solution);

  std::vector<float> curve(values.size());
  for (int i = 0; i < length(values); ++i) {
    const double deviation = solution[i + 1] * -2 + solution[i] + solution[i + 2];
    curve[i] = static_cast<float>(static_cast<double>(values[i]) - deviation);
  }
  return curve;
}

void splvar(float wavelength, float share, Output& report) {
  const auto wavelengths = table_wavelengths(wavelength, share);
  if (!wavelengths) return;
  report.write(
      "(/' Percent of variance in indices from spline where indices contain',F7.2,"
      "'% of variance at wavelength of',F8.2,' years')",
      100 * share, wavelength);
  report.write("(' Wavelength',15F8.2/' Variance  ',15(F7.1,'%')/)", *wavelengths, kPercentages);
}

void splvar(Console& console, float wavelength, float share, std::string_view unit) {
  constexpr int kRows = kTableEntries / 3;
  const auto wavelengths = table_wavelengths(wavelength, share);
  if (!wavelengths) return;
  console.write(
      "(/6X,'Percent of variance in indices from spline where'/10X,'indices contain',F7.2,"
      "'% of variance at wavelength of',F8.2,A/1X,3('     Wavelength  Variance'))",
      100 * share, wavelength, unit);
  const auto entry = [&](int k) { return std::pair((*wavelengths)[k], kPercentages[k]); };
  for (int row = 0; row < kRows; ++row) {
    console.write("(3(F14.2,F10.1,'%'))", entry(row), entry(row + kRows), entry(row + 2 * kRows));
  }
  geta(console, "|<CR> to continue", 1);
}

}  // namespace kez
