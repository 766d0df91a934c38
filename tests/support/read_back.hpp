#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/series_reader.hpp"
#include "support/scripted_run.hpp"

namespace kez::test {

/// The series in the text of a data file.
inline std::vector<Series> series_in(const std::string& text,
                                     DataFormat format = DataFormat::compact) {
  ScriptedRun script;
  return read_all_series(script.data(text, format));
}

/// The number in the columns `first` to `last` of a line; the test fails when there is none.
inline float number_in(const std::string& line, int first, int last) {
  float number = 0;
  EXPECT_EQ(read_list(columns(line, first, last), number), ReadOutcome::done) << line;
  return number;
}

}  // namespace kez::test
