/*
 * Regresses the chronology on principal components, first on the leading ones and then on those
 * whose T-values reach a cutoff. The scores of different components are uncorrelated, so each
 * coefficient is a plain correlation and the squares simply add up to R-squared. The second
 * regression can therefore drop regressors and keep the other coefficients as they are. T, F and
 * the level are derived on demand from the stored regressors, R-squared and number of years, and
 * are empty where they cannot be computed.
 */
#include "climate/response/regression.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "climate/response/significance.hpp"
#include "numeric/sums.hpp"

namespace kez::res {
namespace {

// Counts components until their sum passes the percentage. Shares of 60, 25 and 15 with a limit of
// 80 give 60, then 85, so two are kept. A sum that just equals the limit takes in one more, and
// the number of columns bounds the count.
int count_by_percent(const Components& components, float percent) {
  int count = 0;
  for (float sum = 0; count < components.scores.columns() && sum <= percent; ++count) {
    sum += components.percent_of_variance(count);
  }
  return count;
}

int count_by_product(const Components& components) {
  int count = 1;
  for (float product = components.eigen.values[0]; count < components.scores.columns(); ++count) {
    product *= components.eigen.values[count];
    if (product < 1) break;
  }
  return count;
}

std::pair<float, float> both_degrees(const ComponentRegression& regression) {
  return {static_cast<float>(regression.regressors.size()),
          static_cast<float>(regression.degrees_of_freedom())};
}

void write_multiple_correlation(const ComponentRegression& regression, Output& report) {
  const float r = std::sqrt(regression.r_squared);
  const Limits limits = conlim(r, regression.degrees_of_freedom());
  report.write(
      "(/' Multiple correlation coefficient (R)',F8.4,4X,'Total variance explained',F7.2,'%'"
      "/' Confidence limits',2F8.4)",
      r, regression.percent_explained, limits.upper, limits.lower);
}

void write_f_test(const ComponentRegression& regression, const Format& f_field, Output& report) {
  // F4.0 prints a trailing decimal point, and TL1 steps back so that the next text overwrites it.
  report.write(
      "(' F-value',A,' significant at the',F12.9,' level with',F4.0,TL1,' and',F4.0,TL1,' D. F.')",
      formatted(f_field, regression.f_value()), regression.level(), both_degrees(regression));
}

void write_ranking(const ComponentRegression& regression, const Components& components,
                   Output& report) {
  report.write(
      "(/19X,'Principal       Variance      Variance     T-value    Cumulative   Cumulative'"
      "/19X,'component      explained    explained in',13X,'R-squared     R-sq adjusted'"
      "/36X,'in PCA      Regression'/)");
  const auto total_degrees = static_cast<float>(regression.years - 1);
  float degrees_left = total_degrees;
  float cumulative = 0;
  for (const Regressor& regressor : regression.ranked()) {
    const float explained = square(regressor.coefficient);
    cumulative += explained;
    --degrees_left;
    // Adjusted R-squared is 1 - (n - 1)(1 - R²) / (n - 1 - k) after k regressors. For 21 years and
    // a first coefficient of 0.6, that is 1 - 20 * 0.64 / 19 = 0.326.
    auto adjusted = quotient(total_degrees * (1 - cumulative), degrees_left);
    if (adjusted) adjusted = 1 - *adjusted;
    report.write("(I25,F17.4,F14.4,3F13.4)", regressor.component + 1,
                 components.percent_of_variance(regressor.component), 100 * explained,
                 regression.t_value(regressor), cumulative, adjusted);
  }
}

}  // namespace

float ComponentRegression::standard_error() const {
  // Rounding can carry R-squared just above 1, where a plain square root would fail. The floor of
  // 1 avoids a division by zero.
  return root_of_magnitude((1 - r_squared) / static_cast<float>(std::max(degrees_of_freedom(), 1)));
}

// One standard error serves every regressor, so ranking by size of coefficient also ranks by size
// of T. An R-squared of 0.36 with 16 degrees of freedom gives an error of 0.2, and a coefficient
// of 0.5 then has a T of 2.5.
std::optional<float> ComponentRegression::t_value(const Regressor& regressor) const {
  if (degrees_of_freedom() < 1) return std::nullopt;
  return quotient(regressor.coefficient, standard_error());
}

// Explained squares of 12 and residual squares of 9, with 2 and 18 degrees of freedom, give 18 *
// 12 / (2 * 9) = 12. A fit that leaves no residual has no F-value, and so no level either.
std::optional<float> ComponentRegression::f_value() const {
  const auto [df1, df2] = both_degrees(*this);
  if (df2 < 1 || residual_squares() <= 0) return std::nullopt;
  return quotient(df2 * explained_squares(), df1 * residual_squares());
}

std::optional<float> ComponentRegression::level() const {
  const auto f = f_value();
  if (!f) return std::nullopt;
  const auto [df1, df2] = both_degrees(*this);
  return fval(df1, df2, *f);
}

std::vector<Regressor> ComponentRegression::ranked() const {
  std::vector<Regressor> ranking = regressors;
  // The sort is stable, so regressors of equal size keep their order, and it works on a copy.
  std::ranges::stable_sort(ranking, std::greater(), [](const Regressor& regressor) {
    return std::abs(regressor.coefficient);
  });
  return ranking;
}

Text<70> ComponentRegression::summary() const {
  return formatted("('Response Function: QVAR=',F5.1,'%, F=',F5.2,', P=',F6.4)", percent_explained,
                   f_value(), level());
}

ComponentRegression first_regression(const DataMatrix& data, const Components& components,
                                     float percent) {
  ComponentRegression first = {.years = data.years.years()};
  const int count =
      percent > 0 ? count_by_percent(components, percent) : count_by_product(components);
  for (int k = 0; k < count; ++k) {
    // The correlation about zero relies on the chronology having been standardised.
    const float r = correlation_about_zero(components.scores.column(k), data.chronology());
    first.regressors.push_back({k, r});
    first.r_squared += square(r);
  }
  first.percent_explained = 100 * first.r_squared;
  return first;
}

// Selects by the T-values of the first regression and does not compute them anew, although fewer
// regressors leave more degrees of freedom. The result is empty when the first had none to spare
// or when no regressor reaches the cutoff; callers must check for that.
ComponentRegression second_regression(const ComponentRegression& first, float t_cutoff) {
  ComponentRegression second = {.years = first.years};
  if (first.degrees_of_freedom() < 1) return second;
  for (const Regressor& regressor : first.ranked()) {
    const auto t = first.t_value(regressor);  // a perfect fit passes any cutoff
    // The ranking falls in size, so nothing after the first failure can pass.
    if (t && std::abs(*t) < t_cutoff) break;
    second.regressors.push_back(regressor);
    second.percent_explained += 100 * square(regressor.coefficient);
  }
  // Back from the order of size to the order of components.
  std::ranges::sort(second.regressors, {}, &Regressor::component);
  second.r_squared = second.percent_explained / 100;
  return second;
}

void write_first_regression(const ComponentRegression& regression, const Components& components,
                            float percent, Output& report) {
  report.write("(/1X,117('=')//' FIRST MULTIPLE REGRESSION')");
  if (percent > 0) {
    report.write(
        "(/' Cutoff level for principal components entering regression is',F7.2,'% of variance'/)",
        percent);
  } else {
    report.write(
        "(/' Principal components enter regression if cumulative multiple of eigenvalue is "
        "greater than 1.')");
  }
  report.write("(/I6,' principal components retained')", length(regression.regressors));
  const auto [df1, df2] = both_degrees(regression);
  const auto years = static_cast<float>(regression.years);
  report.write(
      "(/' Sum of squares due to regression',F12.4,F8.0,'  D.F.'"
      "/17X,'About regression',F12.4,F8.0,'  D.F.'/28X,'Total',F12.4,F8.0,'  D.F.')",
      regression.explained_squares(), df1, regression.residual_squares(), df2, years, years - 1);
  write_multiple_correlation(regression, report);
  report.write_line();
  write_f_test(regression, "(F9.4)", report);
  write_ranking(regression, components, report);
}

void write_second_regression(const ComponentRegression& regression, float t_cutoff,
                             Output& report) {
  report.write(
      "(/T4,117('=')//' SECOND',I6,' PC regressors selected with T-values greater than or equal "
      "to',F7.2)",
      length(regression.regressors), t_cutoff);
  // Without regressors there is no correlation or F-value to report.
  if (regression.regressors.empty()) {
    report.write("(/' >> Program halted:  No regressors selected')");
    return;
  }
  write_multiple_correlation(regression, report);
  write_f_test(regression, "(F9.3)", report);
}

}  // namespace kez::res
