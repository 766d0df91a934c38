/*
 * Builds the matrix that the analysis works on, with a row for each year and a column for each
 * variable: the climate months, then the chronology of prior years, then the chronology itself.
 * add_variable fills the columns from left to right, so the order of calls in assemble fixes the
 * numbering of variables. standardise later overwrites the values in place and records the scales
 * that write_scales prints, so write_head has to run before it to show the original values.
 */
#include "climate/response/data_matrix.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "climate/missing_months.hpp"
#include "files/monthly.hpp"
#include "platform/stop.hpp"

namespace kez::res {
namespace {

/// The label of a month of the window, without the initial of its climate type.
Text<5> MOX(const Window& window, int month) {
  if (window.as_seasons) return formatted("('S#',I2)", month);
  // The p marks a month of the year before, which the window counts as 0 or less.
  return formatted("(2A)", month_name(calendar_month(month)), month < 1 ? 'p' : ' ');
}

float to_four_decimals(float value) {
  // Rounds by writing the value and reading it back: 12.34567 becomes 12.3457. A value too wide
  // for ten columns, such as 123456, is printed as asterisks, which do not read as a number, and
  // the run stops.
  if (read(formatted("(F10.4)", value), "(F10.4)", value) != ReadOutcome::done) {
    fail("Sbr INDAT: Error");
  }
  return value;
}

/// Labels the next free column, and fills it with what `value_of` gives for each year.
template <class ValueOf>
void add_variable(DataMatrix& data, const Text<5>& label, ValueOf value_of) {
  for (int year = data.years.first; year <= data.years.last; ++year) {
    // The number of labels so far is the index of the free column, so the label may be added only
    // after the column is filled.
    data.values(data.row_of(year), length(data.labels)) = value_of(year);
  }
  data.labels.push_back(label);
}

/// Adds the variables of one climate type.
void indat(DataMatrix& data, const ClimateType& type, const Window& window) {
  type.file->rewind();
  const auto monthly = cldmr(*type.file);
  if (!monthly) fail("Sbr INDAT: Error");
  TypedGaps typed_gaps;
  for (int month = window.latest; month >= window.earliest(); --month) {
    Text<5> label = MOX(window, month);
    label.put(5, type.initial);
    add_variable(data, label, [&](int year) {
      // Month 0 of 1950 is looked up as December 1949, so the table must reach back a year before
      // the analysis when the window does.
      const float value = measured(monthly->table, type.file->shown_name(),
                                   month < 1 ? year - 1 : year, calendar_month(month));
      // Takes the value before rounding, as it is compared exactly, and the window's own year and
      // month, as note does the shift to the year before itself.
      typed_gaps.note(value, year, month);
      return to_four_decimals(value);
    });
  }
  typed_gaps.say(*type.file);
}

/// What `item_of` gives for the first five years and the last five, as far as there are so many.
template <class ItemOf>
auto at_both_ends(YearSpan years, ItemOf item_of) {
  std::array<std::optional<decltype(item_of(0))>, 10> items;
  for (int i = 0; i < std::min(years.years(), 5); ++i) {
    items[i] = item_of(years.first + i);
    // Filling from the back keeps the last years in rising order. The years 1901 to 1903 fill
    // places 0 to 2 and again 7 to 9, and places 3 to 6 stay empty.
    items[9 - i] = item_of(years.last - i);
  }
  return items;
}

}  // namespace

DataMatrix assemble(const Inputs& inputs, const Options& options) {
  const YearSpan years = options.years;
  const int climate_variables = length(inputs.climate) * options.window.months;
  DataMatrix data = {.years = years,
                     .climate_variables = climate_variables,
                     .values = Matrix(years.years(), climate_variables + options.prior_years + 1),
                     .legend = inputs.RESCQ()};
  for (const ClimateType& type : inputs.climate) indat(data, type, options.window);

  const Series& chronology = inputs.chronology;
  // The lags reach back before the first year: an analysis from 1950 with 3 prior years needs the
  // chronology from 1947. The columns below take its values unchecked.
  require_measured(chronology, *inputs.chronology_file,
                   {years.first - options.prior_years, years.last});
  for (int lag = 1; lag <= options.prior_years; ++lag) {
    add_variable(data, formatted("('CRN-',I1)", lag),
                 [&](int year) { return chronology.at(year - lag); });
  }
  // Must be added last, since write_head names the last column as the dependent variable.
  add_variable(data, "CHRON", [&](int year) { return chronology.at(year); });
  return data;
}

void write_head(const DataMatrix& data, Output& report) {
  if (data.predictors() > data.climate_variables) {
    report.write("('   Variables',I3,' to',I3,' are prior tree growth')",
                 data.climate_variables + 1, data.predictors());
  }
  report.write("('   Dependent variable is',I3)", data.values.columns());
  report.write(
      "(/1X,117('-')/2(9X,A,' is ',A)/' First and last five values of each variable in data "
      "matrix:'//T15,'Year',2X,5I9,5X,5I9/)",
      data.legend, at_both_ends(data.years, [](int year) { return year; }));
  for (int j = 0; j < data.values.columns(); ++j) {
    report.write(
        "(I12,2X,A,2X,5F9.3,'  ...',5F9.3)", j + 1, data.labels[j],
        at_both_ends(data.years, [&](int year) { return data.values(data.row_of(year), j); }));
  }
}

void standardise(Console& console, DataMatrix& data) {
  for (int j = 0; j < data.values.columns(); ++j) {
    const std::span<float> values = data.values.column(j);
    const std::string variable = ">> Variable " + data.labels[j].str();
    const Scale scale = normts(console, values);
    // Comes before the test for 0, because a deviation that is not a number is unequal to 0 and
    // would pass that test.
    if (!std::isfinite(scale.deviation)) fail(variable + " has values too large to work with");
    if (scale.deviation == 0) fail(variable + " is constant over the years of analysis");
    // Added in column order, so that write_scales can pair a scale with its label by index.
    data.scales.push_back(scale);
  }
}

void write_scales(const DataMatrix& data, Output& report) {
  report.write(
      "(/1X,117('-')/2(9X,A,' is ',A)/14X,'Means and standard deviations of original variables'"
      "//39X,'Mean',12X,'Std dev'/)",
      data.legend);
  for (int j = 0; j < length(data.scales); ++j) {
    report.write("(14X,'Var',I4,2X,A,2F17.4)", j + 1, data.labels[j], data.scales[j].mean,
                 data.scales[j].deviation);
  }
}

}  // namespace kez::res
