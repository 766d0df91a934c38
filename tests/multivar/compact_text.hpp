#pragma once

#include <string>
#include <vector>

#include "files/compact.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {

/// The text of a Compact file with these series.
inline std::string compact_text(const std::vector<Series>& all) {
  TextFile file;
  for (const Series& series : all) datw(series, file);
  return text_of(lines_of(file));
}

}  // namespace kez::test
