/*
 * Carries a regression on principal components back to the predictors and tabulates it beside
 * their plain correlations with the chronology. ortorg builds both functions, hands the response
 * coefficients to estimate_chronology, and then writes the table and the estimates. Both functions
 * keep half-widths rather than limits, so one table writer serves the two.
 */
#include "climate/response/response_function.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "climate/response/significance.hpp"
#include "numeric/sums.hpp"

namespace kez::res {
namespace {

// The scores of different components are uncorrelated, so the variances of their terms add up
// without cross terms. A regression without regressors gives each predictor a coefficient and a
// half-width of 0.
Function response_function(const ComponentRegression& regression, const Components& components) {
  const float error = regression.standard_error();
  const float t = student_95(static_cast<float>(std::max(regression.degrees_of_freedom(), 1)));
  Function function;
  for (int i = 0; i < components.eigen.vectors.rows(); ++i) {
    float coefficient = 0;
    float variance = 0;
    for (const Regressor& regressor : regression.regressors) {
      const float root = components.root(regressor.component);
      const float loading = components.eigen.vectors(i, regressor.component);
      coefficient += regressor.coefficient / root * loading;
      variance += square(error / root) * square(loading);
    }
    function.coefficients.push_back(coefficient);
    function.half_widths.push_back(std::sqrt(variance) * t);
  }
  return function;
}

Function correlation_function(const DataMatrix& data) {
  Function function;
  for (int i = 0; i < data.predictors(); ++i) {
    const float r = correlation_about_zero(data.values.column(i), data.chronology());
    // Fisher limits lie unevenly about r and are evened out here. For r = 0.5 and 28 years they
    // are 0.736 and 0.156, kept as 0.290, so the table shows 0.790 and 0.210.
    const Limits limits = conlim(r, data.years.years());
    function.coefficients.push_back(r);
    function.half_widths.push_back((limits.upper - limits.lower) / 2);
  }
  return function;
}

/// The mark of significance, the coefficient and its limits.
std::tuple<std::string_view, float, float, float> entry(const Function& function, int i) {
  const float upper = function.coefficients[i] + function.half_widths[i];
  const float lower = function.coefficients[i] - function.half_widths[i];
  // The product is positive only when both limits lie on one side of 0: 0.3 with a half-width of
  // 0.2 gives 0.5 * 0.1 and is marked. Both marks are three characters wide, which keeps the
  // columns in line.
  return {upper * lower > 0 ? " **" : "   ", function.coefficients[i], upper, lower};
}

void write_functions(const Response& result, const DataMatrix& data, const Text<80>& title,
                     Output& report) {
  report.write(
      "(//'   Correlation and response functions for: ',A/2(9X,A,' is ',A),T64,'Original variables'"
      "/' Variable',T28,'Correlation function',T71,'Var',T80,'Correlation  function',"
      "T106,'Response func regression'/T81,'Coef   Upper   Lower       Coef   Upper   Lower'/)",
      title, data.legend);
  for (int i = 0; i < data.predictors(); ++i) {
    report.write("(I6,1X,A,1X,A,2(A,3F8.4))", i + 1,
                 correlation_bar(result.correlation.coefficients[i], data.labels[i]),
                 data.labels[i], entry(result.correlation, i), entry(result.response, i));
  }
  report.write(
      "(/T88,'Confidence limits are at the 95 pct level'/T84,'**  Significant at the .05 level')");
}

}  // namespace

Text<61> correlation_bar(float r, const Text<5>& label) {
  constexpr int kMiddle = 31;
  // The cells run from 1 to 61: r = 0.5 ends at 31 + 15 = 46, and r = -1 at 1.
  const int end = kMiddle + nint(30 * r);
  Text<61> bar;
  bar.fill(std::min(kMiddle, end), std::max(kMiddle, end), column(label, 5));
  // Has to follow the fill, which covers the middle cell too.
  bar.put(kMiddle, column(label, 1));
  return bar;
}

Response ortorg(const ComponentRegression& regression, const Components& components,
                const DataMatrix& data, const Text<80>& title, Output& report) {
  if (regression.degrees_of_freedom() < 1) report.write("(/' >>> Degrees of freedom less than 1')");
  Response result = {response_function(regression, components), correlation_function(data)};
  result.estimates = estimate_chronology(data, result.response.coefficients);
  write_functions(result, data, title, report);
  write_estimates(result.estimates, title, report);
  return result;
}

}  // namespace kez::res
