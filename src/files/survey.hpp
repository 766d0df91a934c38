#pragma once

#include <span>
#include <string>
#include <vector>

#include "files/data_file.hpp"
#include "numeric/sorting.hpp"
#include "platform/text.hpp"
#include "platform/years.hpp"

namespace kez {

/// What a survey keeps of a series.
struct SurveyRecord {
  int sequence = 0;  ///< its place in the file, from 1
  Text<8> identifier;
  YearSpan span;
};

/// An interval and the number of series that cover it.
struct CommonInterval {
  YearSpan span;
  int series = 0;

  int rings() const { return series * span.years(); }
};

struct Survey {
  /// By last year, the latest first; then by first year, the earliest first; then from the end of
  /// the file to its start.
  std::vector<SurveyRecord> records;

  YearSpan span;           ///< of all series together
  int rings = 0;           ///< of all series together
  CommonInterval optimum;  ///< the one with the most rings; of equals, the one that ends last
};

/// More series or more years than these stop the run.
struct SurveyCapacity {
  int series = 0;
  int years = 0;
};

/// Surveys a whole file and leaves it rewound. The span and the optimum common interval go to the
/// console and to `report`; a file without series gets a warning in their place.
Survey comint(DataFile& file, SurveyCapacity capacity, Output* report = nullptr);

/// Sorts the records and lists them on the console, a screen at a time, and in `report`. The key
/// is I for the identifier, F the first year, L the last year, N the number of values, and anything
/// else for the sequence in the file. Records with equal keys fall in `selection_order`.
void listar(Console& console, std::span<SurveyRecord> records, char key, Output* report = nullptr);

/// Sorts lines by the text in some of their columns, which is blank where a line is too short.
/// Lines with equal texts fall in `selection_order`.
void ordlin(std::span<std::string> lines, int first_column, int last_column, SortOrder order);

}  // namespace kez
