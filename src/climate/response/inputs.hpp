#pragma once

#include <array>
#include <utility>
#include <vector>

#include "files/run.hpp"
#include "files/series.hpp"

namespace kez::res {

/// One type of climate data, such as temperature, and the file that holds it.
struct ClimateType {
  DataFile* file = nullptr;
  Text<14> name;
  char initial = ' ';  ///< ends the labels of its variables
  YearSpan years;
  int months_with_data = 0;
};

/// The initial and the name of both climate types, which head the tables of the report. The second
/// pair is blank when there is only one type.
using Legend = std::array<std::pair<char, Text<14>>, 2>;

/// What the analysis works on.
struct Inputs {
  Text<80> title;
  DataFile* chronology_file = nullptr;
  Series chronology;                 ///< a southern one is already dated a year later
  std::vector<ClimateType> climate;  ///< one type or two

  Legend RESCQ() const;

  /// The years that the chronology and the climate files all cover.
  YearSpan common_years() const;

  /// The months from January on that every climate file has; at least 1.
  int months_with_data() const;
};

/// Asks for the title and the files and reads them. On the way it opens and heads the report.
Inputs ask_inputs(Run& run);

}  // namespace kez::res
