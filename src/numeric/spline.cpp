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

/// A row of the Cholesky factor of the band matrix, with its element of the solution.
struct Row {
  double far = 0;      ///< two places left of the diagonal
  double near = 0;     ///< one place left of it
  double inverse = 0;  ///< the reciprocal of the diagonal element
  double solution = 0;
};

/// Rows of zeros stand before and after the real ones, so that the ends need no rules of their own.
constexpr int kMargin = 2;

/// Factorises the matrix of the spline's equations, and substitutes the second differences of the
/// values forward. Nothing when the matrix is not positive definite.
std::optional<std::vector<Row>> eliminate(std::span<const float> values, double smoothing) {
  const int order = length(values) - 2;
  const double beside = smoothing * 0.33333333333333 - 4;
  const double diagonal = smoothing * 1.33333333333333 + 6;
  const double tolerance = 1 / (16.0 * order);
  const auto y = [values](int i) { return static_cast<double>(values[i]); };

  std::vector<Row> rows(order + 2 * kMargin);
  Row second_last;
  Row last;
  // The factor converges. Once a row repeats the one before to the last bit, so will all the rest.
  bool settled = false;
  for (int i = 0; i < order; ++i) {
    Row row = last;
    if (!settled) {
      row.far = second_last.inverse;
      row.near = (beside - row.far * last.near) * last.inverse;
      const double pivot = diagonal - square(row.far) - square(row.near);
      if (!(diagonal + tolerance * pivot > diagonal)) return std::nullopt;
      row.inverse = 1 / std::sqrt(pivot);
      settled = row.near == last.near && row.inverse == last.inverse && row.far == last.inverse;
    }
    const double difference = -2 * y(i + 1) + y(i) + y(i + 2);
    const double known = row.far * second_last.solution + row.near * last.solution;
    row.solution = (difference - known) * row.inverse;
    second_last = last;
    last = rows[i + kMargin] = row;
  }
  return rows;
}

void substitute_back(std::span<Row> rows) {
  for (int i = length(rows) - kMargin - 1; i >= kMargin; --i) {
    const double known =
        rows[i + 1].near * rows[i + 1].solution + rows[i + 2].far * rows[i + 2].solution;
    rows[i].solution = (rows[i].solution - known) * rows[i].inverse;
  }
}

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
  if (values.size() < 4 || !(wavelength > 0 && response >= 0 && response < 1)) {
    return mean_curve(console, values);
  }
  auto solved = eliminate(
      values, smoothing_value(static_cast<double>(wavelength), static_cast<double>(response)));
  if (!solved) {
    console.write("(' >> Sbr SPLINE:  Matrix not positive definite')");
    return mean_curve(console, values);
  }
  const std::span<Row> rows = *solved;
  substitute_back(rows);

  std::vector<float> curve(values.size());
  for (int i = 0; i < length(values); ++i) {
    const double deviation = rows[i + 1].solution * -2 + rows[i].solution + rows[i + 2].solution;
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
