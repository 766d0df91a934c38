#pragma once

#include <string>
#include <vector>

#include "files/compact.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {

inline Series constant_series(const std::string& title, int first_year, int years, float value) {
  return {title, first_year, std::vector<float>(years, value)};
}

/// The text of a Compact file with these series.
inline std::string compact_text(const std::vector<Series>& all) {
  TextFile file;
  for (const Series& series : all) datw(series, file);
  return text_of(lines_of(file));
}

}  // namespace kez::test
