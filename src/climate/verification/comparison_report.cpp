/*
 * Lays one comparison of two series out as fixed-column text. The entry point compares the series
 * once, and the helpers then print from that one result, so all figures in a report agree. Each
 * helper appends to the same report, so the order of the calls is the order of the page. Undefined
 * figures are handed to the formats as empty values, except the reduction of error, whose terms
 * fall back to zeros.
 */
#include "climate/verification/comparison_report.hpp"

#include <cmath>

#include "climate/verification/comparison.hpp"
#include "numeric/statistics.hpp"
#include "numeric/sums.hpp"

namespace kez::vfy {
namespace {

void write_products(const Comparison& comparison, Output& report) {
  const auto figures = [](const Products& group) {
    return std::tuple(group.count, group.sum, group.mean(), group.deviation());
  };
  report.write(
      "(/28X,'Num     Total      Mean    Std dev'/9X,'Positive products',I5,3F10.3"
      "/9X,'Negative products',I5,3F10.3,5X,'Ratio of POSITIVE to NEGATIVE sums',F10.3)",
      figures(comparison.positive), figures(comparison.negative), comparison.ratio);
}

void write_tests(const Comparison& comparison, int years, Output& report) {
  // A value equal to the critical one earns the asterisk; an empty value goes without, as it is
  // tested before it is read.
  const auto at_least = [&](std::string_view test, std::optional<float> value, float critical) {
    report.write("(9X,A,T40,F10.4,1X,A,'   >=',F7.4)", test, value,
                 value && *value >= critical ? '*' : ' ', critical);
  };
  // Few negatives are the good result here, so the test runs the other way. Without signs there is
  // no critical count, and no asterisk.
  const auto few_of = [&](std::string_view test, int negative, int signs) {
    const std::optional<int> critical = critical_signs(signs);
    report.write("(9X,A,T40,I10,1X,A,'   <=',I7)", test, negative,
                 critical && negative <= *critical ? '*' : ' ', critical);
  };
  const CriticalValues critical = critical_values(years);
  const auto r = comparison.correlation ? std::optional(comparison.correlation->r) : std::nullopt;
  const int products = comparison.positive.count + comparison.negative.count;

  report.write("(/43X,'Value',T56,'Value of'/T42,'obtained',T53,'95% confidence'/)");
  at_least("Correlation", r, critical.r);
  at_least("Correlation (p = .975)", r, critical.r_two_tailed);
  // The reduction is held against the square of the one-tailed critical correlation: for r = 0.5
  // it must reach 0.25.
  at_least("Reduction of error", comparison.reduction.value_or(ErrorReduction()).total,
           square(critical.r));
  at_least("T-value", comparison.t, critical.t);
  few_of("Sign-products", comparison.negative.count, products);
  few_of("Negative first diff", comparison.disagreements,
         comparison.agreements + comparison.disagreements);
  report.write("(9X,'Degrees of freedom',T40,I10)", products - 2);
}

void write_terms(const Comparison& comparison, Output& report) {
  const ErrorReduction terms = comparison.reduction.value_or(ErrorReduction());
  report.write(
      "(/9X,'Risk',T40,F10.4/9X,'Drift',T40,F10.4/9X,'Variance',T40,F10.4/9X,'Covariance',T40,F10.4"
      "/9X,'Mean ACTUAL series',T40,F10.4/9X,'Mean ESTIMATED series',T40,F10.4)",
      terms.risk, terms.drift, terms.variance, comparison.covariance, comparison.actual_mean,
      comparison.estimated_mean);

  std::array<std::optional<float>, 3> figures;
  if (const auto& found = comparison.correlation) {
    // The adjusted square can be negative and is printed without its sign: -0.04 appears as
    // 0.0400.
    figures = {found->squared, found->adjusted, std::abs(found->adjusted_squared)};
  }
  report.write(
      "(/9X,'Correl. squared',T40,F10.4/9X,'Correl. adjusted',T40,F10.4"
      "/9X,'Correl. adjusted squared',T40,F10.4//T51,'* Value is significant')",
      figures);
}

void describe(Console& console, const Series& series, const Text<14>& name, Output& report) {
  Text<132> STATLN = statistics_line(stat2(console, series.values), series.first_year);
  // The name overwrites the start of the finished line, so it must follow the statistics.
  STATLN.put(1, name);
  report.write("(/A)", trimmed(STATLN));
}

}  // namespace

void vtst(Console& console, const Series& actual, const Series& estimated, Output& report) {
  const Comparison comparison = compare(actual.values, estimated.values);
  // The report goes on after this notice, since the other figures do not depend on the reduction.
  if (!comparison.reduction) {
    console.write("(/' >> Reduction of error cannot be calculated')");
    report.write("(/' >> Reduction of error, risk and drift not calculated')");
  }
  write_products(comparison, report);
  write_tests(comparison, actual.years(), report);
  write_terms(comparison, report);
  write_statistics_heading(report);
  describe(console, actual, " ACTUAL DATA", report);
  describe(console, estimated, " ESTIMATE DATA", report);
}

}  // namespace kez::vfy
