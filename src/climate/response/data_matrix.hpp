#pragma once

#include <span>
#include <vector>

#include "climate/response/options.hpp"
#include "numeric/matrix.hpp"
#include "numeric/transforms.hpp"

namespace kez::res {

/// The variables of the analysis, one in each column: the months of each climate type with the
/// latest first, the prior growth from lag 1 on, and last the chronology. The rows are the years,
/// from the last one back.
struct DataMatrix {
  YearSpan years;
  int climate_variables = 0;
  Matrix values;
  std::vector<Text<5>> labels;
  std::vector<Scale> scales;  ///< what each column had before it was standardised
  Legend legend;

  int predictors() const { return values.columns() - 1; }
  int row_of(int year) const { return years.last - year; }
  std::span<const float> chronology() const { return values.column(predictors()); }
};

/// Fills the matrix, reading the climate files once more. A missing value stops the run.
DataMatrix assemble(const Inputs& inputs, const Options& options);

/// Shows the first and the last five values of each variable.
void write_head(const DataMatrix& data, Output& report);

/// Gives each column the mean 0 and the standard deviation 1, with divisor N. A variable without a
/// usable spread stops the run.
void standardise(Console& console, DataMatrix& data);

void write_scales(const DataMatrix& data, Output& report);

}  // namespace kez::res
