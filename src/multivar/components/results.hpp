#pragma once

#include <string>
#include <vector>

#include "files/series.hpp"
#include "platform/console.hpp"
#include "platform/text_file.hpp"

namespace kez::components {

/// The series to be analysed, one or more, cut to the same interval.
struct Sample {
  std::vector<Series> series;
  std::vector<std::string> short_identifiers;  ///< of four characters, one for each series
};

/// Where the results go.
struct Destination {
  Text<4> identifier;  ///< begins the title of every series that is written
  TextFile& amplitudes;
  TextFile& eigenvectors;
  TextFile& short_identifiers;
  Output& report;
};

/// Finds the principal components of the correlation matrix, reports them, and saves eigenvalues,
/// eigenvectors and amplitudes. If they cannot be found, the sections of the report stay empty and
/// the run stops.
void pca(Console& console, const Sample& sample, const Destination& out);

/// How many marks a row of 80 columns shows when so many steps are done: a full row starts anew.
constexpr int progress_marks(int steps) {
  return (steps - 1) % 80 + 1;
}

}  // namespace kez::components
