/*
 * Turns regression coefficients into estimates of the chronology, tests them against the actual
 * values and prints both. The leading matrix columns are summed into one or two series, restt adds
 * the residuals and statistics, and the write functions read the finished result. The matrix runs
 * from the latest year back and the estimates forward in time, so the order is turned before the
 * tests. Squares and products are taken about zero, which suits data standardised beforehand.
 */
#include "climate/response/estimates.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric/sums.hpp"

namespace kez::res {
namespace {

// Compares changes from year to year, so n values give at most n - 1 counts. A year in which
// either series stands still counts for neither side. Actual 1, 3, 2 against estimated 0, 1, 4
// gives one agreement and one disagreement.
void test_signs(std::span<const float> actual, Estimate& estimate) {
  for (int i = 1; i < length(actual); ++i) {
    const float change = actual[i] - actual[i - 1];
    const float estimated_change = estimate.values[i] - estimate.values[i - 1];
    if (change == 0 || estimated_change == 0) continue;
    ++((change > 0) == (estimated_change > 0) ? estimate.agreements : estimate.disagreements);
  }
}

/// The mean of some products and the variance of that mean. Fewer than two count as two.
std::pair<float, float> mean_and_its_variance(std::span<const float> products) {
  Sums sums = sums_of(products);
  // The floor keeps the divisors count and count - 1 above zero. An empty list gives a variance of
  // 0; a single product of 3 gives (9 - 9 / 2) / 1 = 4.5, hence 2.25 for the mean.
  sums.count = std::max(sums.count, 2.0F);
  const float variance = (sums.squares - square(sums.sum) / sums.count) / (sums.count - 1);
  return {sums.mean(), variance / sums.count};
}

// Negative products are kept as magnitudes, so that the two means can be compared in size. A
// product of exactly 0 joins neither group, and the two counts can add up to less than the number
// of years.
void test_products(std::span<const float> actual, Estimate& estimate) {
  std::vector<float> positive;
  std::vector<float> negative;
  for (int i = 0; i < length(actual); ++i) {
    const float product = actual[i] * estimate.values[i];
    if (product != 0) (product > 0 ? positive : negative).push_back(std::abs(product));
  }
  estimate.positive_products = length(positive);
  estimate.negative_products = length(negative);
  const auto [positive_mean, positive_variance] = mean_and_its_variance(positive);
  const auto [negative_mean, negative_variance] = mean_and_its_variance(negative);
  const float variance = negative_variance + positive_variance;
  // With both groups empty the variance is 0, and the statistic keeps its initial 0.
  if (variance > 0)
    estimate.product_means_t = (positive_mean - negative_mean) / std::sqrt(variance);
}

// The squares passed in must be those of the same residuals. Residuals 1, -1, 1 give (4 + 4) / 3 =
// 2.67.
float durbin_watson(std::span<const float> residuals, float squares) {
  float steps = 0;
  for (int i = 1; i < length(residuals); ++i) steps += square(residuals[i - 1] - residuals[i]);
  return quotient(steps, squares).value_or(0);
}

void write_products(const Estimate& estimate, Output& report) {
  report.write("(/'   Positive products',I25/'   Negative products',I25)",
               estimate.positive_products, estimate.negative_products);
}

/// The estimates that the table shows: the one from climate, then the one with prior growth.
std::vector<const Estimate*> shown_in_table(const Estimates& estimates) {
  std::vector<const Estimate*> shown = {&estimates.from_climate};
  if (estimates.with_prior_growth) shown.push_back(&*estimates.with_prior_growth);
  return shown;
}

/// One figure of each estimate shown.
std::vector<float> of_each(std::span<const Estimate* const> shown, float Estimate::*figure) {
  std::vector<float> figures;
  for (const Estimate* estimate : shown) figures.push_back(estimate->*figure);
  return figures;
}

/// A pair of figures of each estimate shown.
std::vector<std::pair<float, float>> pairs_of_each(std::span<const Estimate* const> shown,
                                                   const auto& pair_of) {
  std::vector<std::pair<float, float>> pairs;
  for (const Estimate* estimate : shown) pairs.push_back(pair_of(*estimate));
  return pairs;
}

/// The years and the tests. After the actual value stand two columns for each estimate shown; the
/// formats end their lines where the figures end.
void write_table(const Estimates& estimates, Output& report) {
  const std::vector<const Estimate*> shown = shown_in_table(estimates);
  for (int i = 0; i < length(estimates.actual); ++i) {
    const auto value_and_residual = [i](const Estimate& e) {
      return std::pair(e.values[i], e.residuals[i]);
    };
    // With one estimate, the colon ends the line before the spacing of the second group.
    report.write("(I15,F10.4,2(:,5X,2F10.4))", estimates.first_year + i, estimates.actual[i],
                 pairs_of_each(shown, value_and_residual));
  }
  const auto squares_and_residual_squares = [](const Estimate& e) {
    return std::pair(e.squares, e.residual_squares);
  };
  report.write("(/' Sum of squares',F10.4,2(:,5X,2F10.4))", sums_of(estimates.actual).squares,
               pairs_of_each(shown, squares_and_residual_squares));
  report.write("(/'   Sign test:  Agreements',F21.0,:,15X,F10.0)",
               of_each(shown, &Estimate::agreements));
  report.write("(15X,'Disagreements',F18.0,:,15X,F10.0)", of_each(shown, &Estimate::disagreements));
  report.write("('   T-value for product means',F21.3,:,15X,F10.3)",
               of_each(shown, &Estimate::product_means_t));
  report.write("('   Durbin-Watson statistic',F23.3,:,15X,F10.3)",
               of_each(shown, &Estimate::durbin_watson));
}

}  // namespace

// Needs as many estimated values as actual ones, for the same years in the same order, since both
// are indexed together. The residuals and their squares must come before the Durbin-Watson
// statistic, which is computed from them.
Estimate restt(std::span<const float> actual, std::vector<float> estimated) {
  Estimate estimate = {.values = std::move(estimated)};
  for (int i = 0; i < length(actual); ++i) {
    estimate.residuals.push_back(actual[i] - estimate.values[i]);
  }
  estimate.squares = sums_of(estimate.values).squares;
  estimate.residual_squares = sums_of(estimate.residuals).squares;
  test_signs(actual, estimate);
  test_products(actual, estimate);
  estimate.durbin_watson = durbin_watson(estimate.residuals, estimate.residual_squares);
  return estimate;
}

Estimates estimate_chronology(const DataMatrix& data, std::span<const float> coefficients) {
  // Climate columns stand before prior growth, so stopping at climate_variables gives the part due
  // to climate under the same coefficients, without a new fit.
  const auto from_the_first = [&](int predictors) {
    std::vector<float> sums(data.years.years());
    for (int j = 0; j < predictors; ++j) {
      for (int row = 0; row < length(sums); ++row)
        sums[row] += coefficients[j] * data.values(row, j);
    }
    std::ranges::reverse(sums);
    return sums;
  };
  const std::span<const float> chronology = data.chronology();
  Estimates estimates = {data.years.first, {chronology.rbegin(), chronology.rend()}};
  estimates.from_climate = restt(estimates.actual, from_the_first(data.climate_variables));
  // Without prior growth columns a second estimate would equal the first, so it stays empty and
  // the report takes its narrower layout.
  if (data.predictors() > data.climate_variables) {
    estimates.with_prior_growth = restt(estimates.actual, from_the_first(data.predictors()));
  }
  return estimates;
}

void write_estimates(const Estimates& estimates, const Text<80>& title, Output& report) {
  report.write("(/11X,A//'   Estimated with climate:')", title);
  write_products(estimates.from_climate, report);
  if (!estimates.with_prior_growth) {
    report.write(
        "(/17X,'Normalized',8X,'Estimate  based'/19X,'Actual',12X,'on  climate'"
        "/11X,'Year     Chron',9X,'Chron    Residuals'/)");
    write_table(estimates, report);
    return;
  }
  report.write("(/'   Including prior growth:')");
  write_products(*estimates.with_prior_growth, report);
  report.write(
      "(/17X,'Normalized',8X,'Estimate  based',9X,'Estimate based on'"
      "/19X,'Actual',12X,'on  climate',8X,'climate and prior growth'"
      "/11X,'Year     Chron  ',2(7X,'Chron    Residuals')/)");
  write_table(estimates, report);
  // Both percentages refer to the squares of the actual series. With 50 in total, 20 from climate
  // and 25 from both, climate explains 40% and prior growth 10%. The second is a difference, so it
  // turns negative when prior growth lowers the squares of the estimate.
  const float total = sums_of(estimates.actual).squares;
  const float by_climate = estimates.from_climate.squares;
  report.write(
      "(/5X,'Variance explained by climate',F15.3,'%'"
      "/5X,'Variance explained by prior growth',F10.3,'%'/)",
      quotient(100 * by_climate, total),
      quotient(100 * (estimates.with_prior_growth->squares - by_climate), total));
}

}  // namespace kez::res
