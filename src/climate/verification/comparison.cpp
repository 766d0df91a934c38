/*
 * Measures how closely estimates follow the actual values of the same years. normax puts a series
 * on the scale of the calibration period; compare gathers the covariance, reduction of error,
 * correlation, cross-products and agreement of yearly changes; critical_values and critical_signs
 * give bounds to judge them by. The reduction and the products are taken about 0, so they refer to
 * the calibration mean only for values that have been through normax.
 */
#include "climate/verification/comparison.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "numeric/sums.hpp"
#include "shell/prompts.hpp"

namespace kez::vfy {
namespace {

/// The sign test, for 1 to 50 signs.
constexpr std::array ISNT = {0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  2,  2,  3,  3,  3,  4,  4,
                             5,  5,  5,  6,  6,  7,  7,  7,  8,  8,  9,  9,  10, 10, 10, 11, 11,
                             12, 12, 13, 13, 13, 14, 14, 15, 15, 16, 16, 16, 17, 17, 18, 18};

// The next two are for 1 to 70 degrees of freedom, and one entry for all beyond.

/// The two-tailed critical correlation.
constexpr std::array<float, 71> CORT = {
    0.997F, 0.950F, 0.878F, 0.811F, 0.754F, 0.707F, 0.666F, 0.632F, 0.602F, 0.576F,  //
    0.553F, 0.532F, 0.514F, 0.497F, 0.482F, 0.468F, 0.456F, 0.444F, 0.433F, 0.423F,  //
    0.413F, 0.404F, 0.396F, 0.388F, 0.381F, 0.374F, 0.367F, 0.361F, 0.355F, 0.349F,  //
    0.344F, 0.339F, 0.334F, 0.329F, 0.325F, 0.321F, 0.317F, 0.313F, 0.309F, 0.304F,  //
    0.301F, 0.298F, 0.295F, 0.292F, 0.288F, 0.285F, 0.282F, 0.279F, 0.276F, 0.273F,  //
    0.271F, 0.268F, 0.266F, 0.264F, 0.262F, 0.259F, 0.257F, 0.255F, 0.252F, 0.250F,  //
    0.248F, 0.247F, 0.245F, 0.243F, 0.242F, 0.240F, 0.238F, 0.236F, 0.235F, 0.233F,  //
    0.232F};

/// The one-tailed critical t.
constexpr std::array<float, 71> TTS = {
    6.34F, 2.92F, 2.35F, 2.13F, 2.02F, 1.94F, 1.90F, 1.86F, 1.83F, 1.81F,  //
    1.80F, 1.78F, 1.77F, 1.76F, 1.75F, 1.75F, 1.74F, 1.73F, 1.73F, 1.72F,  //
    1.72F, 1.72F, 1.71F, 1.71F, 1.71F, 1.71F, 1.70F, 1.70F, 1.70F, 1.70F,  //
    1.70F, 1.70F, 1.70F, 1.69F, 1.69F, 1.69F, 1.69F, 1.68F, 1.68F, 1.68F,  //
    1.68F, 1.68F, 1.68F, 1.68F, 1.68F, 1.68F, 1.68F, 1.68F, 1.68F, 1.68F,  //
    1.68F, 1.68F, 1.68F, 1.68F, 1.68F, 1.67F, 1.67F, 1.67F, 1.67F, 1.67F,  //
    1.67F, 1.67F, 1.67F, 1.67F, 1.67F, 1.67F, 1.67F, 1.67F, 1.67F, 1.67F,  //
    1.66F};

/// The sum over all years of a term made of the two values.
template <class Term>
float sum_over(std::span<const float> x, std::span<const float> y, Term term) {
  float sum = 0;
  // The length of x sets the count, so y must be at least as long.
  for (int i = 0; i < length(x); ++i) sum += term(x[i], y[i]);
  return sum;
}

// Sets the squared errors against those of always estimating 0. Multiplied out, they split into
// three parts that add up to the total, provided the covariance was divided by n - 1. Actual
// values 1, -1, 2 and estimates 1, 0, 1 give 1 - 2/6 = 0.667, made of risk -0.333, drift 0.444 and
// variance 0.556.
std::optional<ErrorReduction> reduction_of(std::span<const float> actual,
                                           std::span<const float> estimated, float covariance) {
  const Sums a = sums_of(actual);
  const Sums e = sums_of(estimated);
  if (a.squares == 0) return std::nullopt;
  const float errors = sum_over(actual, estimated, [](float x, float y) { return square(x - y); });
  return ErrorReduction{.total = 1 - errors / a.squares,
                        .risk = -e.squares / a.squares,
                        .drift = 2 * a.count * a.mean() * e.mean() / a.squares,
                        .variance = (2 * a.count - 2) * covariance / a.squares};
}

Products products_of(std::span<const float> actual, std::span<const float> estimated, float sign) {
  std::vector<float> kept;
  for (int i = 0; i < length(actual); ++i) {
    const float product = actual[i] * estimated[i];
    // A product of 0 belongs to neither group.
    if (sign * product > 0) kept.push_back(product);
  }
  const Sums sums = sums_of(kept);
  Products products = {length(kept), sums.sum};
  for (const float product : kept) products.scatter += square(product - sums.mean());
  return products;
}

/// A group of fewer than two products has no variance, and stays out of the test.
std::optional<float> product_means_t(const Products& positive, const Products& negative) {
  float means = 0;
  float variances = 0;
  for (const Products& group : {positive, negative}) {
    if (group.count < 2) continue;
    const auto count = static_cast<float>(group.count);
    // The negative mean is added with its sign, so the sum tells how far the positive products
    // outweigh the negative ones. Products 1 and 2 with no negative ones give t = 1.5 / 0.5 = 3.
    means += group.sum / count;
    variances += group.scatter / (count * (count - 1));
  }
  return quotient(means, std::sqrt(variances));
}

}  // namespace

// The values change in place to the calibration scale, but the scale returned is their own, taken
// before the change. An empty series or a deviation of 0 leaves them as they are and gives back
// the calibration.
Scale normax(Console& console, std::span<float> values, Scale calibration) {
  if (values.empty() || calibration.deviation == 0) {
    console.write("(/' >> Sbr NORMAX: N =',I8,', SD =',F12.5)", length(values),
                  calibration.deviation);
    bell(console);
    return calibration;
  }
  const Sums sums = sums_of(values);
  for (float& value : values) value = (value - calibration.mean) / calibration.deviation;
  // Rounding could take the scatter just below 0, where it has no root.
  return {sums.mean(), std::sqrt(std::max(0.0F, sums.scatter() / (sums.count - 1)))};
}

std::optional<AdjustedCorrelation> hcorr(std::span<const float> x, std::span<const float> y) {
  const Sums a = sums_of(x);
  const Sums b = sums_of(y);
  const float n = a.count;
  const float products = sum_over(x, y, [](float u, float v) { return u * v; });
  const auto r = quotient(
      n * products - a.sum * b.sum,
      root_of_magnitude((n * b.squares - square(b.sum)) * (n * a.squares - square(a.sum))));
  // Rounding can leave a constant series with a small divisor other than 0, so the flags count as
  // well.
  if (!r || a.constant || b.constant) return std::nullopt;
  // r = 0.6 over 18 years gives 0.32, with a root of 0.566. A weak r can take the adjusted square
  // below 0; the root then carries that minus, which says nothing about the sign of r.
  const float adjusted = 1 - (1 - square(*r)) * (n - 1) / (n - 2);
  return AdjustedCorrelation{*r, square(*r), adjusted,
                             std::copysign(root_of_magnitude(adjusted), adjusted)};
}

std::optional<float> Products::mean() const {
  return quotient(sum, static_cast<float>(count));
}

std::optional<float> Products::deviation() const {
  if (count == 0) return std::nullopt;
  // Divides by the count, unlike product_means_t, which uses count - 1 for the variance.
  return std::sqrt(scatter / count);
}

Comparison compare(std::span<const float> actual, std::span<const float> estimated) {
  Comparison result = {.actual_mean = mean_of(actual), .estimated_mean = mean_of(estimated)};
  const auto joint_departure = [&](float a, float e) {
    return (e - result.estimated_mean) * (a - result.actual_mean);
  };
  // Needs both means already in the result, and at least two years.
  result.covariance = sum_over(actual, estimated, joint_departure) / (length(actual) - 1);
  result.reduction = reduction_of(actual, estimated, result.covariance);
  result.correlation = hcorr(actual, estimated);

  result.positive = products_of(actual, estimated, 1);
  result.negative = products_of(actual, estimated, -1);
  result.ratio = quotient(result.positive.sum, result.negative.sum);
  result.t = product_means_t(result.positive, result.negative);

  for (int i = 1; i < length(actual); ++i) {
    const float changes = (estimated[i] - estimated[i - 1]) * (actual[i] - actual[i - 1]);
    // A year in which either series stays the same counts on neither side.
    if (changes > 0) ++result.agreements;
    if (changes < 0) ++result.disagreements;
  }
  return result;
}

CriticalValues critical_values(int years) {
  // The degrees of freedom are the years less 2, so at least 3 years are needed, and from 73 on
  // the last entry serves. For 30 years the row is 27: t is 1.70, the one-tailed correlation 1.70
  // / sqrt(2.89 + 28) = 0.306, and the two-tailed one 0.361.
  const int row = std::min(years - 2, length(TTS)) - 1;
  const float t = TTS[row];
  return {t, t / std::sqrt(square(t) + years - 2), CORT[row]};
}

std::optional<int> critical_signs(int signs) {
  if (signs < 1) return std::nullopt;
  if (signs <= length(ISNT)) return ISNT[signs - 1];
  // Beyond the table a normal approximation takes over: 100 signs give (99 - 16.4) / 2 = 41.3,
  // hence 41.
  return nint((signs - 1 - 1.64F * std::sqrt(static_cast<float>(signs))) / 2);
}

}  // namespace kez::vfy
